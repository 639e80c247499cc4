#pragma once

#include <QString>
#include <limits>
#include <map>

#include "platform/physics/PhysicsWorld.h"

/// How far a die has come in freeing itself from one other object.
struct CollisionData {
    double LastHit = 0;
    double LastPush = -std::numeric_limits<double>::infinity();
    bool isStuck = false;
    int MoveTries = 0;
    int pushMagnitude = 0;
    /// The whole of the slide that is under way, and the steps that it has left.
    QVector3D slide;
    int slideStepsLeft = 0;

    bool isMoving() const { return slideStepsLeft > 0; }
    bool isMoved() const { return MoveTries > 2; }
    void Reset() { *this = {.LastHit = LastHit, .slide = {}}; }
};

/// Frees a die that keeps crawling against a wall or another die: by three slides, then by ever harder pushes, and
/// last by bursts from the point of contact.
class MyPhysicsDieAvoider {
public:
    MyPhysicsDieAvoider(const PhysicsWorld& world, RigidBody& body) : world(world), body(body) {}

    void HandleCollision(const Collision& collision);
    void FixedUpdate();
    /// Drops the slides of a die that leaves the simulation.
    void Stop();

private:
    void ReleaseIfInTheAir(CollisionData& data, const RigidBody& other) const;
    void Avoid(CollisionData& data, const Collision& collision);
    void Move(CollisionData& data, const Collision& collision);
    void Push(CollisionData& data, const Collision& collision);
    void Explode(CollisionData& data, const Collision& collision);

    const PhysicsWorld& world;
    RigidBody& body;
    std::map<QString, CollisionData> Collisions;  // by the other object's name
};
