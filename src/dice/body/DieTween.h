#pragma once

#include <QObject>
#include <functional>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Timeline.h"

/// Carries a kinematic die to a pose. A die has one, so no two moves ever pull at the same die.
class DieTween : public QObject {
public:
    explicit DieTween(RigidBody& body) : body(body) {}

    /// Replaces the move that is under way, whose `done` then never runs. `done` may destroy the die.
    void Start(const Pose& to, double seconds, std::function<void()> done);
    /// Sends the die on to another place, where the current move's `done` runs.
    void Redirect(QVector3D position, double seconds) { Start({position, Destination().rotation}, seconds, arrived); }
    /// Makes `position` the end of the current move, or puts the die there at once when there is none.
    void MoveEnd(QVector3D position);

    /// Completes the move now.
    void Finish();
    void Cancel() { task.Cancel(); }

    bool IsRunning() const { return task.IsRunning(); }
    /// Where the move ends; without one, where the die is.
    Pose Destination() const { return IsRunning() ? target : body.GetPose(); }

private:
    void Arrive();

    RigidBody& body;
    Pose target;
    std::function<void()> arrived;
    Task task;
};
