/*
 * Steps a scene through fixed frames and gathers what it logs and plays. Waiting is a loop over
 * Frame, so it passes scene time rather than real time. The gathered lists survive Reset.
 */
#include "support/TestScene.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/link/Link.h"
#include "platform/text/Log.h"

TestScene::TestScene(quint32 seed) : seed(seed) {
    QDir().mkpath(Folder());
    Log::SetSink([this](Log::eKind kind, const QString& text) {
        lines << text;
        if (kind == Log::eKind::Error)
            errors << text;
    });
    Reset();
}

TestScene::~TestScene() {
    // The scene ends while the sink is still set, so lines logged on its way out are gathered too.
    scene.reset();
    Log::SetSink({});
}

void TestScene::Reset() {
    // Plain assignment would build the new scene while the old one still lived.
    scene.reset();
    scene = std::make_unique<Scene>(Environment{.dataFolder = Folder(),
                                                .device = std::make_unique<TestDevice>(device),
                                                .seed = seed,
                                                .startDate = QDateTime({2024, 3, 9}, {19, 30}),
                                                .silent = true,
                                                .network = network});
    QObject::connect(&scene->Sound(), &Audio::Played, [this](const QString& clip) { sounds << clip; });
}

void TestScene::Frame() {
    if (scene->Network().IsClientActive())
        QCoreApplication::processEvents();  // sockets move only in the event loop
    scene->Step(FrameSeconds);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestScene::Wait(double seconds) {
    std::ignore = WaitUntil([] { return false; }, seconds);
}

bool TestScene::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The half frame absorbs rounding: waiting 1 second runs 60 frames, not 61, and 0 seconds runs
    // none.
    for (const double end = scene->Time() + seconds - FrameSeconds / 2; !condition(); Frame()) {
        if (scene->Time() >= end)
            return false;
    }
    return true;
}
