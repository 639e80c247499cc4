/*
 * Keeps one Bullet box body and its place in the physics world in step with `isKinematic`:
 * `SetKinematic` takes the body out of the world or puts it back, so a kinematic body moves only
 * when its pose is set by hand. Forces and explosions are turned into impulses, and `AddImpulse`
 * and `AddAngularImpulse` wake the body first and drop the push if it is kinematic.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// In units and in radians per second: a body that stays slower than this falls asleep.
constexpr float SleepingSpeed = 0.1f;
}  // namespace

RigidBody::RigidBody(PhysicsWorld& world, const Box& box, float mass, Surface surface)
    : world(world), halfSize(box.halfSize), shape(std::make_unique<btBoxShape>(ToBullet(box.halfSize))) {
    // With no motion state, Bullet takes the starting pose from `m_startWorldTransform`, and the
    // body itself holds the current one.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get());
    shape->calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = ToBullet(box.pose);
    info.m_friction = surface.friction;
    info.m_restitution = surface.restitution;
    info.m_linearSleepingThreshold = SleepingSpeed;
    info.m_angularSleepingThreshold = SleepingSpeed;
    body = std::make_unique<btRigidBody>(info);
    // Leads from a Bullet body back to its owner. The address stays right because a RigidBody can
    // be neither copied nor moved.
    body->setUserPointer(this);
}

RigidBody::~RigidBody() {
    // Leaves the world before `body` and `shape` are freed. Nothing happens if the body is
    // kinematic already.
    SetKinematic(true);
}

// Bullet's own kinematic mode is of no use here: a body that has been through it may never sleep again.
void RigidBody::SetKinematic(bool kinematic) {
    // Returning on an unchanged value makes the world's `Add` and `Remove` strictly alternate.
    if (std::exchange(isKinematic, kinematic) == kinematic)
        return;
    body->setLinearVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
    body->clearForces();
    body->forceActivationState(ISLAND_SLEEPING);
    if (kinematic)
        world.Remove(*this);
    else
        world.Add(*this);
}

bool RigidBody::IsSleeping() const {
    return isKinematic || !body->isActive();
}

void RigidBody::WakeUp() {
    if (!isKinematic)
        body->activate();
}

Pose RigidBody::GetPose() const {
    return FromBullet(body->getWorldTransform());
}

QVector3D RigidBody::Position() const {
    return FromBullet(body->getWorldTransform().getOrigin());
}

QVector3D RigidBody::Velocity() const {
    return FromBullet(body->getLinearVelocity());
}

QVector3D RigidBody::AngularVelocity() const {
    return FromBullet(body->getAngularVelocity());
}

void RigidBody::SetPose(const Pose& pose) {
    body->setCenterOfMassTransform(ToBullet(pose));
    if (!isKinematic)
        world.ForgetContactPoints(*this);
}

void RigidBody::Translate(QVector3D offset) {
    WakeUp();
    body->translate(ToBullet(offset));
}

void RigidBody::AddImpulse(QVector3D impulse) {
    WakeUp();
    if (!isKinematic)
        body->applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddAngularImpulse(QVector3D impulse) {
    WakeUp();
    if (!isKinematic)
        body->applyTorqueImpulse(ToBullet(impulse));
}

void RigidBody::AddForce(QVector3D force) {
    // Impulse is force times time, so a lasting force must be added again for each step.
    AddImpulse(force * float(PhysicsWorld::StepSeconds));
}

void RigidBody::AddExplosionImpulse(float strength, QVector3D centre, float radius) {
    const QVector3D away = Position() - centre;
    // With strength 10 and radius 4, a body 1 unit away gets 10 * (1 - 1/4) = 7.5. From 4 units on
    // the impulse is zero, though the body is still woken. Exactly at the centre there is no
    // direction, and `normalized()` gives zero.
    AddImpulse(away.normalized() * strength * std::max(0.0f, 1 - away.length() / radius));
}
