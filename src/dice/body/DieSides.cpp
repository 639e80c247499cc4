/*
 * Converts between a die's rotation and its face value; a rotation from GetRotationForNumber reads
 * back as the same face, 1 to 6.
 */
#include "dice/body/DieSides.h"

#include <algorithm>

namespace {
constexpr QVector3D Up(0, 1, 0);
}

DieSideMatchInfo DieSides::GetDieSideMatchInfo(const QQuaternion& rotation) {
    // The conjugate brings the world's up into the die's frame, where the normals are fixed.
    // Unrotated, it matches face 4 exactly.
    const QVector3D up = rotation.conjugated() * Up;
    const auto match = [&](const DieSide& side) { return QVector3D::dotProduct(up, side.normal); };
    const DieSide& best = *std::ranges::max_element(Table, {}, match);
    return {best, match(best) > EXACT_MATCH_VALUE};
}

QQuaternion DieSides::GetRotationForNumber(int dieValue) {
    switch (dieValue) {
    case 2: return QQuaternion::fromEulerAngles(-90, 0, 90);
    case 3: return QQuaternion::fromEulerAngles(0, -90, -180);
    case 4: return QQuaternion::fromEulerAngles(0, -90, 0);
    case 5: return QQuaternion::fromEulerAngles(90, -90, 0);
    case 6: return QQuaternion(0, -0.7f, 0.7f, 0).normalized();
    default: return QQuaternion::fromEulerAngles(0, 0, 90);
    }
}

// For 13, the remainder 1 gives a 90 degree turn and the quotient 3 gives face 4.
QQuaternion DieSides::Symmetry(int number) {
    // Any face up, and then any quarter turn.
    return QQuaternion::fromAxisAndAngle(Up, float(number % 4) * 90) * GetRotationForNumber(number / 4 + 1);
}
