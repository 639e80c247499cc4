#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <array>

/// One face of a die.
struct DieSide {
    /// Points outwards, in the die's own frame.
    QVector3D normal;
    int value;
};

/// The face that points up most nearly, and whether the die lies flat.
struct DieSideMatchInfo {
    DieSide closestMatch;
    bool isExactMatch;
};

/// The side table of a die, by which faces are read, turned up and drawn.
namespace DieSides {

/// The cosine of the largest tilt, about 5.73 degrees, at which a die lies flat.
constexpr float EXACT_MATCH_VALUE = 0.995f;

constexpr std::array<DieSide, 6> Table{{
    {{1, 0, 0}, 1},
    {{0, 0, 1}, 2},
    {{0, -1, 0}, 3},
    {{0, 1, 0}, 4},
    {{0, 0, -1}, 5},
    {{-1, 0, 0}, 6},
}};

DieSideMatchInfo GetDieSideMatchInfo(const QQuaternion& rotation);

/// The rotation that shows a face squarely; face 1 for a value that no face has.
QQuaternion GetRotationForNumber(int dieValue);

/// The rotations that map a cube onto itself, numbered from 0.
constexpr int SymmetryCount = 24;
QQuaternion Symmetry(int number);

}  // namespace DieSides
