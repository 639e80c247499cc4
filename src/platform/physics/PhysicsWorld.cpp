/*
 * Drives a Bullet world in fixed steps and reports when bodies begin and cease to touch. Advance
 * turns elapsed time into steps; each one records velocities, simulates, compares the contacts
 * with those of the step before, and then calls `onStep`. The callbacks run inside loops over the
 * bodies and contacts, so they must not add or remove bodies.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/BulletTypes.h"

namespace {
constexpr float SecondsStillBeforeSleep = 0.3f;
// Bodies nearer than this touch.
constexpr float ContactDistance = 0.02f;

btDefaultCollisionConstructionInfo SmallPools() {
    // The default pools are sized for thousands of contacts and take megabytes.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// Relies on the user pointer of each object in the world being its RigidBody.
RigidBody* Owner(const btCollisionObject* object) {
    return static_cast<RigidBody*>(object->getUserPointer());
}
}  // namespace

// The world uses the other four members, so it is declared last: built after them and destroyed
// before them.
struct PhysicsWorld::Engine {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : engine(std::make_unique<Engine>()) {
    // A global of Bullet, so it holds for all worlds in the process.
    gDeactivationTime = SecondsStillBeforeSleep;
    // Bounds of sleeping bodies are no longer refreshed at each step, hence the explicit update in
    // ForgetContactPoints.
    engine->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(QVector3D acceleration) {
    // The world alone would pass over the bodies that sleep.
    engine->world.setGravity(ToBullet(acceleration));
    for (RigidBody* body : bodies)
        body->body->setGravity(ToBullet(acceleration));
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.push_back(&body);
    engine->world.addRigidBody(body.body.get());
}

void PhysicsWorld::Remove(RigidBody& body) {
    engine->world.removeRigidBody(body.body.get());
    std::erase(bodies, &body);
    // Leaves no pointer to the body behind. Neither side gets an `onCollisionExit` for these
    // contacts.
    std::erase_if(contacts, [&](const Contact& contact) { return contact.a == &body || contact.b == &body; });
}

void PhysicsWorld::ForgetContactPoints(RigidBody& body) {
    engine->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(),
                                                                      &engine->dispatcher);
    engine->world.updateSingleAabb(body.body.get());
}

void PhysicsWorld::Advance(double seconds) {
    constexpr double Rounding = 1e-9;
    // The tolerance lets a remainder that rounding left just short of a step still count as one;
    // `unspent` may then end slightly below zero. A frame of 1/60 s gives four steps.
    for (unspent += seconds; unspent > StepSeconds - Rounding; unspent -= StepSeconds) {
        // Time moves on even when all bodies sleep, and callbacks within the step already see the
        // new time.
        ++steps;
        if (!std::ranges::all_of(bodies, &RigidBody::IsSleeping))
            Step();
    }
}

void PhysicsWorld::Step() {
    // The solver changes velocities on impact, so the speed of a collision must be recorded
    // beforehand.
    for (RigidBody* body : bodies)
        body->velocityBeforeStep = body->Velocity();
    // With 0 substeps Bullet advances by exactly the time given, without dividing or saving it up
    // itself.
    engine->world.stepSimulation(float(StepSeconds), 0);
    ReportContacts();
    for (RigidBody* body : bodies) {
        if (body->onStep)
            body->onStep();
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    std::vector<Contact> found;
    for (int index = 0; index < engine->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *engine->dispatcher.getManifoldByIndexInternal(index);
        for (int number = 0; number < manifold.getNumContacts(); ++number) {
            const btManifoldPoint& point = manifold.getContactPoint(number);
            // Bullet also keeps points of bodies that are merely close. The first point near
            // enough stands for the whole manifold.
            if (point.getDistance() < ContactDistance) {
                found.push_back({Owner(manifold.getBody0()), Owner(manifold.getBody1()),
                                 FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
                break;
            }
        }
    }
    return found;
}

void PhysicsWorld::ReportContacts() {
    const auto begin = [](RigidBody* body, const RigidBody* other, QVector3D point, QVector3D normal) {
        if (body->onCollisionEnter)
            body->onCollisionEnter({other, point, normal, other->velocityBeforeStep - body->velocityBeforeStep});
    };
    const auto end = [](RigidBody* body) {
        if (body->onCollisionExit)
            body->onCollisionExit();
    };

    // Contacts are equal when their two bodies are, in either order, so a point that slides along
    // starts no new collision.
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    for (const Contact& contact : contacts) {
        if (std::ranges::find(before, contact) == before.end()) {
            begin(contact.a, contact.b, contact.point, contact.normal);
            // The normal is turned round so that it points towards the body being told, as it does
            // for `a`.
            begin(contact.b, contact.a, contact.point, -contact.normal);
        }
    }
    for (const Contact& contact : before) {
        if (std::ranges::find(contacts, contact) == contacts.end()) {
            end(contact.a);
            end(contact.b);
        }
    }
}
