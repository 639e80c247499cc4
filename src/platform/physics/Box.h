#pragma once

#include <optional>

#include "platform/physics/Pose.h"

/// An oriented box, for questions of geometry that need no simulation.
struct Box {
    Pose pose;
    QVector3D halfSize;

    bool Overlaps(const Box& other) const;
    /// How far a ray travels before it meets the box. `direction` has length 1.
    std::optional<float> DistanceAlong(QVector3D origin, QVector3D direction) const;
};
