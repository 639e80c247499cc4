/*
 * Moves a body step by step from its pose at the start to `target`, then runs the callback. Each
 * step reads `target` afresh, so MoveEnd can shift the end without a restart.
 */
#include "dice/body/DieTween.h"

#include "platform/scene/Scene.h"

void DieTween::Start(const Pose& to, double seconds, std::function<void()> done) {
    task.Cancel();
    target = to;
    arrived = std::move(done);
    const auto step = [this, from = body.GetPose()](float progress) {
        body.SetPose({from.position + (target.position - from.position) * progress,
                      QQuaternion::slerp(from.rotation, target.rotation, progress).normalized()});
    };
    task = Scene::Current().Tasks().Tween(seconds, QEasingCurve::OutQuad, this, step, [this] { Arrive(); });
}

void DieTween::MoveEnd(QVector3D position) {
    if (IsRunning())
        target.position = position;
    else if (position != body.Position())
        body.SetPose({position, body.GetPose().rotation});
}

void DieTween::Finish() {
    if (!IsRunning())
        return;
    task.Cancel();
    Arrive();
}

void DieTween::Arrive() {
    body.SetPose(target);
    // Emptied before the call, so that the callback can start another move with its own callback,
    // or destroy the die.
    if (const auto done = std::exchange(arrived, {}))
        done();
}
