#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/physics/Box.h"

class btBoxShape;
class btRigidBody;
class PhysicsWorld;
class RigidBody;

/// The start of a contact, as one of its two bodies sees it.
struct Collision {
    const RigidBody* other = nullptr;
    QVector3D point;
    /// Points from the other body towards this one.
    QVector3D normal;
    /// The other body's velocity minus this one's, just before they met.
    QVector3D relativeVelocity;
};

/// A box in a physics world. It starts kinematic.
class RigidBody {
public:
    /// In a contact, the two bodies' values are multiplied.
    struct Surface {
        float friction;
        float restitution;
    };

    /// A body of mass 0 never moves.
    RigidBody(PhysicsWorld& world, const Box& box, float mass, Surface surface);
    ~RigidBody();
    Q_DISABLE_COPY_MOVE(RigidBody)

    /// A kinematic body is moved by hand alone and touches nothing. One that stops being so starts asleep.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return isKinematic; }
    /// Whether it lies still. A kinematic body does.
    bool IsSleeping() const;
    void WakeUp();

    Pose GetPose() const;
    QVector3D Position() const;
    Box Bounds() const { return {GetPose(), halfSize}; }
    QVector3D Velocity() const;
    QVector3D AngularVelocity() const;
    /// Puts the body somewhere else at once.
    void SetPose(const Pose& pose);
    /// Shifts a simulated body a little, keeping its contacts.
    void Translate(QVector3D offset);

    // Each of these wakes the body, and does nothing to a kinematic one.
    void AddImpulse(QVector3D impulse);
    void AddAngularImpulse(QVector3D impulse);
    /// A force that lasts one step.
    void AddForce(QVector3D force);
    /// An impulse away from `centre` that fades to nothing at `radius`.
    void AddExplosionImpulse(float strength, QVector3D centre, float radius);

    QString name;
    QString tag;
    /// Called after each step of the world, contacts first. None of them may create or destroy a body.
    std::function<void(const Collision&)> onCollisionEnter;
    std::function<void()> onCollisionExit;
    std::function<void()> onStep;

private:
    friend class PhysicsWorld;

    PhysicsWorld& world;
    QVector3D halfSize;
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool isKinematic = true;
    QVector3D velocityBeforeStep;
};
