#pragma once

#include <QVector3D>
#include <memory>
#include <vector>

#include "platform/physics/RigidBody.h"

/// Rigid bodies under gravity, simulated in steps of one length whatever the frame rate. It outlives its bodies.
class PhysicsWorld {
public:
    static constexpr int StepsPerSecond = 240;
    static constexpr double StepSeconds = 1.0 / StepsPerSecond;

    PhysicsWorld();
    ~PhysicsWorld();

    void SetGravity(QVector3D acceleration);
    /// Runs the steps that fit into `seconds` and keeps the rest for later. Steps cost nothing while all bodies sleep.
    void Advance(double seconds);
    /// Seconds, as of the current step.
    double Time() const { return double(steps) * StepSeconds; }

private:
    friend class RigidBody;
    struct Engine;

    /// Two bodies that touch. The normal points from `b` to `a`.
    struct Contact {
        RigidBody* a;
        RigidBody* b;
        QVector3D point;
        QVector3D normal;

        bool operator==(const Contact& other) const { return std::minmax(a, b) == std::minmax(other.a, other.b); }
    };

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void ForgetContactPoints(RigidBody& body);

    void Step();
    std::vector<Contact> FindContacts() const;
    void ReportContacts();

    std::unique_ptr<Engine> engine;
    std::vector<RigidBody*> bodies;
    std::vector<Contact> contacts;  // as of the last step
    long long steps = 0;
    double unspent = 0;
};
