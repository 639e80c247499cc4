/*
 * Tests oriented boxes against each other and against rays by projecting them onto axes.
 */
#include "platform/physics/Box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using Axes = std::array<QVector3D, 3>;

Axes AxesOf(const Box& box) {
    Axes axes;
    box.pose.rotation.getAxes(&axes[0], &axes[1], &axes[2]);
    return axes;
}

// Half the extent of the box along `direction`, scaled by that vector's length. The distance in
// Overlaps scales alike, so cross products need no normalising.
float Reach(const Box& box, const Axes& axes, QVector3D direction) {
    float reach = 0;
    for (int i = 0; i < 3; ++i)
        reach += box.halfSize[i] * std::abs(QVector3D::dotProduct(axes[i], direction));
    return reach;
}

}  // namespace

bool Box::Overlaps(const Box& other) const {
    const Axes mine = AxesOf(*this);
    const Axes theirs = AxesOf(other);
    const auto separates = [&](QVector3D direction) {
        // Boxes that just touch are not separated, since the comparison below is strict.
        const float distance = std::abs(QVector3D::dotProduct(other.pose.position - pose.position, direction));
        // Parallel edges give no direction at all.
        return direction.lengthSquared() > 1e-6f &&
               distance > Reach(*this, mine, direction) + Reach(other, theirs, direction);
    };

    // Two boxes are apart exactly when a face normal, or the cross product of two edges, separates them.
    if (std::ranges::any_of(mine, separates) || std::ranges::any_of(theirs, separates))
        return false;
    return std::ranges::none_of(mine, [&](QVector3D a) {
        return std::ranges::any_of(theirs, [&](QVector3D b) { return separates(QVector3D::crossProduct(a, b)); });
    });
}

// Works in the box's own frame, where the ray must be between both faces of all three axes at
// once. The conjugate undoes the rotation only if it has unit length.
std::optional<float> Box::DistanceAlong(QVector3D origin, QVector3D direction) const {
    const QQuaternion toLocal = pose.rotation.conjugated();
    const QVector3D start = toLocal * (origin - pose.position);
    const QVector3D heading = toLocal * direction;

    // Starting at 0 makes the distance 0 for an origin inside the box, and rejects a box behind
    // the ray, whose `leaves` is negative.
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (qFuzzyIsNull(heading[i])) {
            if (std::abs(start[i]) > halfSize[i])
                return std::nullopt;
            continue;
        }
        // The face through which the ray leaves. With half size 1, start -5 and heading 1, it
        // enters at 4 and leaves at 6.
        const float side = std::copysign(halfSize[i], heading[i]);
        enters = std::max(enters, (-side - start[i]) / heading[i]);
        leaves = std::min(leaves, (side - start[i]) / heading[i]);
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}
