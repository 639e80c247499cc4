/*
 * Copies vectors and poses component by component, with axes and units unchanged.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/Pose.h"

// Conversions between our vectors and Bullet's. Only this folder includes Bullet.

inline btVector3 ToBullet(QVector3D v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform ToBullet(const Pose& pose) {
    const QQuaternion& q = pose.rotation;
    // Bullet takes the scalar part last, QQuaternion takes it first; the constructors accept
    // either order without complaint.
    return btTransform(btQuaternion(q.x(), q.y(), q.z(), q.scalar()), ToBullet(pose.position));
}

inline QVector3D FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), QQuaternion(q.w(), q.x(), q.y(), q.z())};
}
