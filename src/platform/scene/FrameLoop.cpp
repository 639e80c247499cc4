#include "platform/scene/FrameLoop.h"

#include <algorithm>

#include "platform/link/Link.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace {

constexpr int FrameMilliseconds = 16;
constexpr int IdleFrameMilliseconds = 125;
constexpr int IdleAfterMilliseconds = 1500;
// After a stall the app goes on from where it was, instead of racing to catch up.
constexpr double LongestFrameSeconds = 0.25;

}  // namespace

FrameLoop::FrameLoop(Scene& scene) : QObject(&scene), scene(scene) {
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameLoop::RunFrame);
    connect(&scene.Screen(), &Stage::frameSwapped, this, &FrameLoop::Wake);
    connect(&scene.Screen(), &Stage::PointerBegan, this, &FrameLoop::Wake);
}

void FrameLoop::Wake() {
    sinceActivity.start();
    if (timer.interval() == FrameMilliseconds)
        return;
    // The time before a press must not count towards its hold.
    sinceFrame.start();
    timer.start(FrameMilliseconds);
}

void FrameLoop::RunFrame() {
    const double seconds = double(sinceFrame.nsecsElapsed()) / 1e9;
    sinceFrame.start();
    scene.Step(std::min(seconds, LongestFrameSeconds));

    if (scene.Network().IsClientActive())
        Wake();
    else if (sinceActivity.hasExpired(IdleAfterMilliseconds))
        timer.setInterval(IdleFrameMilliseconds);
}
