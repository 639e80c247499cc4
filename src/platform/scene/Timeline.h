#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

/// A wait or a tween on the timeline. Dropping the handle lets it run on.
class Task {
public:
    bool IsRunning() const;
    /// Stops it where it is, without its completion callback.
    void Cancel();

private:
    friend class Timeline;
    struct State;
    std::weak_ptr<State> state;
};

/// Waits and tweens on the scene's clock. Each belongs to an owner and ends silently with it.
class Timeline {
public:
    /// Runs `done` in the first frame that is at least `seconds` away; with 0, in the next frame.
    Task After(double seconds, const QObject* owner, std::function<void()> done);

    /// Calls `step` once a frame with the eased progress, the last time with 1, and then `done`.
    Task Tween(double seconds, const QEasingCurve& easing, const QObject* owner, std::function<void(float)> step,
               std::function<void()> done = {});

    void Advance(double seconds);

private:
    std::vector<std::shared_ptr<Task::State>> tasks;
};
