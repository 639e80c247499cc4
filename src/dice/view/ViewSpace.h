#pragma once

#include <QQuaternion>
#include <QVector3D>

/// The board is left-handed with y up. The view is right-handed: x to the right, y up the screen, z towards the eye.
namespace ViewSpace {

inline QVector3D FromBoard(QVector3D v) {
    return {-v.x(), -v.z(), v.y()};
}

inline QQuaternion FromBoard(const QQuaternion& rotation) {
    // The change of hands is a mirroring, which reverses the sense of a turn.
    return {rotation.scalar(), -FromBoard(rotation.vector())};
}

}  // namespace ViewSpace
