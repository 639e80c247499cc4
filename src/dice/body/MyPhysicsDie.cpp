/*
 * Joins a rigid body with the parts that roll it, keep it clear of other dice and carry it along a
 * tween. In play the body is moved by physics, or by Follow on a device that is connected to a
 * host. Travel takes the die out of sync and makes it kinematic until its callback decides what
 * comes next, whereas Slide keeps it in sync and restores play behaviour by itself.
 */
#include "dice/body/MyPhysicsDie.h"

#include "dice/DiceRouter.h"
#include "dice/body/DiceSound.h"
#include "dice/body/RollBox.h"
#include "dice/body/VectorText.h"
#include "platform/scene/Scene.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {
constexpr float Mass = 1;
constexpr RigidBody::Surface Resin{.friction = 0.447f, .restitution = 0.632f};

// A copy of the host's die is at rest once it has moved less than this in every frame for this long.
constexpr float StillDistance = 1e-3f;
constexpr double StillSeconds = 0.1;
}  // namespace

MyPhysicsDie::MyPhysicsDie(PhysicsWorld& world, const QString& name, const Pose& pose, QObject* parent)
    : QObject(parent),
      PlayRotation(pose.rotation),
      body(world, {pose, DieHalfSize}, Mass, Resin),
      physicsDie(world, body),
      physicsDieAvoider(world, body),
      tween(body) {
    body.name = name;
    body.tag = DieTag;
    body.onCollisionEnter = [this](const Collision& collision) {
        physicsDieAvoider.HandleCollision(collision);
        if (IsRolling())
            DiceSound::OnCollisionEnter(body, collision);
    };
    body.onCollisionExit = [this] { physicsDie.OnCollisionExit(); };
    body.onStep = [this] {
        physicsDieAvoider.FixedUpdate();
        physicsDie.FixedUpdate();
    };
}

int MyPhysicsDie::Value() const {
    return DieSides::GetDieSideMatchInfo(tween.Destination().rotation).closestMatch.value;
}

// Sleep alone does not tell whether a copy that Follow moves has stopped, hence the time limit.
// Where Follow is not used the limit stays 0 and has no effect.
bool MyPhysicsDie::IsAtRest() const {
    return !isTravelling && !isSliding && body.IsSleeping() && Scene::Current().Time() >= followsMotionUntil;
}

bool MyPhysicsDie::Touched() const {
    Log::Line(
        "VelmorrinV2: MyPhysicsDie.Touched [name={0}, IsSleeping={1}, isRolling={2}, velocity={3}, "
        "angularVelocity={4}, isKinematic={5}, velocity={6}]",
        Name(), body.IsSleeping(), IsRolling(), body.Velocity().lengthSquared(), body.AngularVelocity().lengthSquared(),
        body.IsKinematic(), body.Velocity());
    if (!IsAtRest())
        Log::Line("VelmorrinV2: MyPhysicsDie.Touched die is rolling");
    return IsAtRest();
}

void MyPhysicsDie::Roll() {
    // Finishing the slide runs its callback, which restores play behaviour before the launch.
    if (isSliding)
        tween.Finish();
    physicsDie.Roll(LaunchSpeeds::For(Yatzy_Settings::Instance()->DiceSpeed()));
}

void MyPhysicsDie::SetPlayBehavior() {
    body.SetKinematic(DiceRouter::Current().IsClientConnectedToHost());
    physicsDie.Settle();
}

void MyPhysicsDie::SetSaveBehavior() {
    body.SetKinematic(true);
    physicsDie.Stop();
    physicsDieAvoider.Stop();
}

void MyPhysicsDie::Place(const Pose& pose) {
    tween.Cancel();
    isTravelling = false;
    body.SetPose(pose);
    // Cancelling drops the slide's callback, which would have restored play behaviour, so that is
    // done here instead.
    if (std::exchange(isSliding, false))
        SetPlayBehavior();
}

void MyPhysicsDie::StorePlayPosition() {
    const Pose pose = tween.Destination();
    PlayPosition = pose.position;
    PlayRotation = pose.rotation;
}

void MyPhysicsDie::Travel(const Pose& to, double seconds, std::function<void()> arrived) {
    DisconnectFromSync();
    SetSaveBehavior();
    isTravelling = true;
    // Starting the new move discards a slide's callback, so the flag has to be cleared here.
    isSliding = false;
    tween.Start(to, seconds, [this, arrived = std::move(arrived)] {
        // Cleared before the callback, because DieAtSavePosition checks that no die is travelling
        // and would otherwise count this one.
        isTravelling = false;
        arrived();
    });
}

void MyPhysicsDie::Slide(QVector3D to, double seconds) {
    // Still in sync, so that the joined devices see it go.
    body.SetKinematic(true);
    physicsDieAvoider.Stop();
    isSliding = true;
    tween.Start({to, GetPose().rotation}, seconds, [this] {
        isSliding = false;
        SetPlayBehavior();
    });
}

void MyPhysicsDie::ConnectToSync() {
    // Only the change from unsynced to synced clears the buffers; a repeated call leaves them
    // alone.
    if (!std::exchange(isSynced, true))
        ClearBuffers();
}

void MyPhysicsDie::Follow(const Pose& pose) {
    if (!isSynced)
        return;
    // Measured before the new pose is set, against the previous one. A move of 0.002 at time 5
    // keeps the die from counting as at rest until 5.1, while one of 0.0005 does not extend the
    // wait.
    if (pose.position.distanceToPoint(body.Position()) > StillDistance)
        followsMotionUntil = Scene::Current().Time() + StillSeconds;
    body.SetPose(pose);
}

void MyPhysicsDie::ClearBuffers() {
    DiceRouter::Current().ClearBuffers(*this);
}

void MyPhysicsDie::Teleport() {
    DiceRouter::Current().Teleport(*this);
}
