#pragma once

#include <QQuaternion>
#include <QVector3D>

/// Where a body is and how it is turned.
struct Pose {
    QVector3D position;
    QQuaternion rotation;

    bool operator==(const Pose&) const = default;
};
