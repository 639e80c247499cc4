/*
 * Moves delayed callbacks and tweens on by the seconds of each frame. After and Tween build the
 * same State, which Timeline owns and a Task only observes. Advance steps the live ones, then
 * sweeps out those that ended, were cancelled or lost their owner.
 */
#include "platform/scene/Timeline.h"

#include "platform/text/Log.h"

struct Task::State {
    double remaining;
    double duration;
    QEasingCurve easing;
    QPointer<const QObject> owner;
    std::function<void(float)> step;
    std::function<void()> done;
    bool ended = false;

    bool IsAlive() const { return !ended && owner; }

    void Advance(double seconds) {
        // Taking 0.1 from 1 ten times leaves about 1.4e-16 instead of 0; without this margin such
        // a tween would run one frame too long.
        constexpr double Rounding = 1e-9;
        remaining -= seconds;
        const bool isLast = remaining <= Rounding;
        if (step)
            step(isLast ? 1.0f : float(easing.valueForProgress(1 - remaining / duration)));
        // The step may have cancelled the task or destroyed its owner, and then done must not run.
        if (!isLast || !IsAlive())
            return;
        ended = true;
        if (done)
            done();
    }
};

bool Task::IsRunning() const {
    const auto running = state.lock();
    return running && running->IsAlive();
}

void Task::Cancel() {
    if (const auto running = state.lock())
        running->ended = true;
}

Task Timeline::After(double seconds, const QObject* owner, std::function<void()> done) {
    return Tween(seconds, QEasingCurve::Linear, owner, {}, std::move(done));
}

Task Timeline::Tween(double seconds, const QEasingCurve& easing, const QObject* owner, std::function<void(float)> step,
                     std::function<void()> done) {
    Task task;
    task.state = tasks.emplace_back(
        std::make_shared<Task::State>(Task::State{seconds, seconds, easing, owner, std::move(step), std::move(done)}));
    return task;
}

void Timeline::Advance(double seconds) {
    // Tasks that the callbacks add start in the next frame.
    for (const auto& task : std::vector(tasks)) {
        if (task->IsAlive() && !Guarded("VelmorrinV2: Timeline exception: {0}", [&] { task->Advance(seconds); }))
            task->ended = true;
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsAlive(); });
}
