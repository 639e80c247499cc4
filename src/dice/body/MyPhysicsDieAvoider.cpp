/*
 * Answers a die's contacts with walls and other dice, keeping a separate record for each other
 * object by name. A quick contact pushes the die off along the contact normal; a repeated slow one
 * marks it stuck, and further contacts then escalate from Move to Push to Explode. HandleCollision
 * only starts a slide, while FixedUpdate carries it out and counts it once it is finished, so the
 * escalation gets past sliding only if both are called. A long enough pause between contacts
 * starts the record over.
 */
#include "dice/body/MyPhysicsDieAvoider.h"

#include "dice/body/RollBox.h"
#include "dice/body/VectorText.h"
#include "platform/scene/Scene.h"
#include "platform/text/Log.h"

namespace {
constexpr float AvoidanceForce = 1;
constexpr float AvoidanceForceDie2Die = 0.5f;

// A contact is a crawl below this squared relative speed and this height.
constexpr float BoostThreshold = 0.1f;
constexpr float CrawlHeight = 2.5f;
constexpr float AirHeight = 0.75f;

constexpr double SecondsSinceLastHit = 1;
constexpr double SecondsIgnoreHits = 0.1;

constexpr float MoveForce = 0.3f;
constexpr int SlideSteps = PhysicsWorld::StepsPerSecond / 5;

constexpr int PushMagnitude = 400;
constexpr int PushMagnitudeIncrement = 100;
constexpr int PushMagnitudeMax = 1000;
// At full size a push would fire a die of mass 1 through the wall, and turn its neighbours over on the way.
constexpr float ImpulsePerMagnitude = 0.02f;

constexpr float BurstForce = 0.2f;
constexpr float BurstRadius = 1;

/// The share of a slide that is still to come: it starts fast and eases out.
float SlideLeft(int stepsLeft) {
    const float share = float(stepsLeft) / SlideSteps;
    return share * share;
}
}  // namespace

void MyPhysicsDieAvoider::HandleCollision(const Collision& collision) {
    const RigidBody& other = *collision.other;
    // This check comes before the record is made, so the floor and ceiling, which RollBox leaves
    // untagged, get none.
    if (body.IsKinematic() || (other.tag != DieTag && other.tag != WallTag))
        return;
    const auto [record, isFirstContact] = Collisions.try_emplace(other.name);
    CollisionData& data = record->second;
    // LastHit takes the new time whether or not the pause was long enough for a reset, so steady
    // contact never counts as a pause, however long it lasts.
    if (world.Time() - std::exchange(data.LastHit, world.Time()) > SecondsSinceLastHit)
        data.Reset();
    if (isFirstContact)
        return;

    const bool crawls =
        collision.relativeVelocity.lengthSquared() < BoostThreshold && body.Position().y() < CrawlHeight;
    // Only the first crawl comes through here. Once stuck, the die has to wait out
    // SecondsIgnoreHits below, and it stays stuck even if a later contact is faster than a crawl.
    if (crawls && !data.isStuck) {
        Move(data, collision);
        return;
    }
    // This has to run before the test of isStuck: a die released here goes on to Avoid in the same
    // call, which clears the rest of its record.
    ReleaseIfInTheAir(data, other);
    if (!data.isStuck)
        Avoid(data, collision);
    else if (world.Time() - data.LastPush > SecondsIgnoreHits)
        Move(data, collision);
}

void MyPhysicsDieAvoider::FixedUpdate() {
    for (auto& [name, data] : Collisions) {
        if (!data.isMoving())
            continue;
        // The differences add up to SlideLeft(SlideSteps) - SlideLeft(0) = 1, so the die covers
        // exactly the whole slide. With ten steps the shares would run 0.19, 0.17 and so on down
        // to 0.01. Slides from several records add together.
        body.Translate(data.slide * (SlideLeft(data.slideStepsLeft) - SlideLeft(data.slideStepsLeft - 1)));
        if (--data.slideStepsLeft == 0) {
            Log::Line("VelmorrinV2: PhysicsDieAvoider.OnCollisionEnter MoveComplete [name={0}] ", body.name);
            ++data.MoveTries;
        }
    }
}

void MyPhysicsDieAvoider::Stop() {
    // The records themselves stay, so the next contact with the same object does not count as a
    // first one.
    for (auto& [name, data] : Collisions)
        data.Reset();
}

void MyPhysicsDieAvoider::ReleaseIfInTheAir(CollisionData& data, const RigidBody& other) const {
    if (!data.isStuck || body.Position().y() <= AirHeight)
        return;
    if (other.tag == WallTag) {
        Log::Line(
            "VelmorrinV2: PhysicsDieAvoider.HandleCollision Air RollBox collision, can't be stuck #here# "
            "[name={0}, other={1}, position={2}] ",
            body.name, other.name, body.Position());
        data.isStuck = false;
    } else if (other.Position().y() > AirHeight) {
        Log::Line(
            "VelmorrinV2: PhysicsDieAvoider.HandleCollision Air collision, can't be stuck #here# "
            "[name={0}, other={1}, position={2}, other={3}] ",
            body.name, other.name, body.Position(), other.Position());
        data.isStuck = false;
    }
}

void MyPhysicsDieAvoider::Avoid(CollisionData& data, const Collision& collision) {
    data.Reset();
    const float base = collision.other->tag == DieTag ? AvoidanceForceDie2Die : AvoidanceForce;
    // The spread is a fifth either way: 0.8 to 1.2 off a wall, 0.4 to 0.6 off a die.
    const float force = base + Scene::Current().Chance().Range(-base / 5, base / 5);
    Log::Line(
        "VelmorrinV2: PhysicsDieAvoider.HandleCollision Not stuck #here# "
        "[name={0}, other={1}, position={2}, normal={3}, force={4}] ",
        body.name, collision.other->name, body.Position(), collision.normal, force);
    body.AddForce(collision.normal * force);
}

void MyPhysicsDieAvoider::Move(CollisionData& data, const Collision& collision) {
    // A slide lasts longer than SecondsIgnoreHits, so contacts do arrive in the middle of one;
    // they must not restart it.
    if (data.isMoving())
        return;
    data.isStuck = true;
    if (data.isMoved()) {
        Push(data, collision);
        return;
    }
    const RigidBody& other = *collision.other;
    // A wall pushes straight inward wherever it is touched, which makes the slide 0.3 long. Off a
    // die it is 0.3 times the level distance from the contact point to the centre, and the height
    // is dropped so that the die stays level.
    const QVector3D away = other.tag == WallTag ? RollBox::Inward(other.name) : body.Position() - collision.point;
    data.slide = QVector3D(away.x(), 0, away.z()) * MoveForce;
    data.slideStepsLeft = SlideSteps;
    data.LastPush = world.Time();
    Log::Line(
        "VelmorrinV2: PhysicsDieAvoider.OnCollisionEnter Move #here# [name={0}, other={1}, position={2}, moveTo={3}] ",
        body.name, other.name, body.Position(), body.Position() + data.slide);
}

void MyPhysicsDieAvoider::Push(CollisionData& data, const Collision& collision) {
    // The pushes run 400, 500 and so on to 1000, seven in all, as impulses of 8 to 20. From then
    // on the magnitude stays at its maximum, so later calls burst until the record is reset.
    if (data.pushMagnitude >= PushMagnitudeMax) {
        Explode(data, collision);
        return;
    }
    data.pushMagnitude = data.pushMagnitude == 0 ? PushMagnitude : data.pushMagnitude + PushMagnitudeIncrement;
    data.LastPush = world.Time();
    const QVector3D away = (body.Position() - collision.point).normalized();
    body.AddImpulse(away * float(data.pushMagnitude) * ImpulsePerMagnitude);
    Log::Line(
        "VelmorrinV2: PhysicsDieAvoider.OnCollisionEnter Push #here# "
        "[name={0}, other={1}, position={2}, pushMagnitude={3}] ",
        body.name, collision.other->name, body.Position(), data.pushMagnitude);
}

void MyPhysicsDieAvoider::Explode(CollisionData& data, const Collision& collision) {
    data.LastPush = world.Time();
    body.AddExplosionImpulse(BurstForce, collision.point, BurstRadius);
    Log::Line(
        "VelmorrinV2: PhysicsDieAvoider.OnCollisionEnter Explode #here# "
        "[name={0}, other={1}, position={2}, force={3}] ",
        body.name, collision.other->name, body.Position(), BurstForce);
}
