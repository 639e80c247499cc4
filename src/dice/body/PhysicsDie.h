#pragma once

#include "dice/body/DieSides.h"
#include "platform/physics/PhysicsWorld.h"

/// The ranges from which a launch draws its impulse and its spin.
struct LaunchSpeeds {
    float minVelocity;
    float maxVelocity;
    float minAngularVelocity;
    float maxAngularVelocity;

    static LaunchSpeeds For(float diceSpeed);
};

/// Launches a die and watches it until it lies flat on the floor, setting it moving again when it does not get there.
class PhysicsDie {
public:
    /// Seconds after a launch, a nudge or a knock at which a die that still moves is nudged.
    static constexpr double MaxAwakeTime = 5;
    /// One second of steps on an edge earns a kick.
    static constexpr int MaxFramesOnEdge = PhysicsWorld::StepsPerSecond;

    PhysicsDie(const PhysicsWorld& world, RigidBody& body) : world(world), body(body) {}

    void Roll(const LaunchSpeeds& speeds);
    /// Lets a die that was put down cocked, or in the air, find its rest.
    void Settle();
    /// Ends the watch of a die that leaves the simulation.
    void Stop() { isRolling = false; }
    bool IsRolling() const { return isRolling; }

    DieSideMatchInfo GetDieSideMatchInfo() const { return DieSides::GetDieSideMatchInfo(body.GetPose().rotation); }

    void FixedUpdate();
    void OnCollisionExit();

private:
    bool LiesFlatOnFloor() const;
    void BeginRoll();
    void nudgeAlong();
    void WatchEdge();

    const PhysicsWorld& world;
    RigidBody& body;
    bool isRolling = false;
    double RollTime = 0;
    int FramesAlmostStill = 0;
};
