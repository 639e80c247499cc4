#include "dice/body/PhysicsDie.h"

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"

namespace {
constexpr QVector3D ThrowVector(0, 1, 0);
constexpr QVector3D TiltAxis(-1, 0, 0);
// Degrees from straight up.
constexpr float MinAngleDeviation = 15;
constexpr float MaxAngleDeviation = 45;

constexpr float NudgeAlongForce = 10;
constexpr float EdgeKick = 2;

// A die balanced on an edge has its centre at about 1.05; one that is higher than the band lies on another die.
constexpr float EdgeBandLow = 1.0f;
constexpr float EdgeBandHigh = 1.1f;

Random& Chance() {
    return Scene::Current().Chance();
}
}  // namespace

LaunchSpeeds LaunchSpeeds::For(float diceSpeed) {
    const float aboveSlowest = diceSpeed - 50;
    return {.minVelocity = aboveSlowest / 5 + 35,
            .maxVelocity = aboveSlowest / 5 + 45,
            .minAngularVelocity = aboveSlowest / 5 + 4,
            .maxAngularVelocity = aboveSlowest / 2.5f + 6};
}

void PhysicsDie::Roll(const LaunchSpeeds& speeds) {
    // A tumble does not quite forget the face that it began with. Turning the cube onto itself at random changes
    // nothing for the physics, and makes every result equally likely whatever the start.
    Pose pose = body.GetPose();
    pose.rotation *= DieSides::Symmetry(Chance().Range(0, DieSides::SymmetryCount));
    body.SetPose(pose);

    const float velocity = Chance().Range(speeds.minVelocity, speeds.maxVelocity);
    const float spin = Chance().Range(speeds.minAngularVelocity, speeds.maxAngularVelocity);
    const auto tilt = QQuaternion::fromAxisAndAngle(TiltAxis, Chance().Range(MinAngleDeviation, MaxAngleDeviation));
    const auto turn = QQuaternion::fromAxisAndAngle(ThrowVector, float(Chance().Range(0, 360)));
    body.AddImpulse(turn * tilt * ThrowVector * velocity);
    body.AddAngularImpulse(turn * TiltAxis * spin);
    BeginRoll();
}

void PhysicsDie::Settle() {
    if (body.IsKinematic() || LiesFlatOnFloor())
        return;
    body.WakeUp();
    BeginRoll();
}

void PhysicsDie::FixedUpdate() {
    if (!isRolling) {
        // A neighbour can lever a resting die up without any contact ending.
        if (!body.IsSleeping())
            Settle();
    } else if (body.IsSleeping() && LiesFlatOnFloor()) {
        isRolling = false;
    } else if (body.IsSleeping()) {
        Log::Line("VelmorrinV2: PhysicsDie.FixedUpdate IsSleeping #here# [{0}]", body.name);
        nudgeAlong();
    } else if (world.Time() - RollTime > MaxAwakeTime) {
        Log::Line("VelmorrinV2: PhysicsDie.FixedUpdate timeout #here# [{0}]", body.name);
        nudgeAlong();
    } else {
        WatchEdge();
    }
}

void PhysicsDie::OnCollisionExit() {
    if (!isRolling && !body.IsSleeping())
        BeginRoll();
}

bool PhysicsDie::LiesFlatOnFloor() const {
    return body.Position().y() < EdgeBandLow && GetDieSideMatchInfo().isExactMatch;
}

void PhysicsDie::BeginRoll() {
    isRolling = true;
    RollTime = world.Time();
    FramesAlmostStill = 0;
}

void PhysicsDie::nudgeAlong() {
    body.AddAngularImpulse(Chance().OnUnitSphere() * NudgeAlongForce);
    BeginRoll();
}

void PhysicsDie::WatchEdge() {
    const float height = body.Position().y();
    FramesAlmostStill = height > EdgeBandLow && height < EdgeBandHigh ? FramesAlmostStill + 1 : 0;
    if (FramesAlmostStill <= MaxFramesOnEdge)
        return;
    Log::Line("VelmorrinV2: PhysicsDie.FixedUpdate standing on edge #here# [{0}]", body.name);
    const QVector3D direction{float(Chance().Range(0, 360)), 0, float(Chance().Range(0, 360))};
    body.AddImpulse(direction.normalized() * EdgeKick);
    FramesAlmostStill = 0;
}
