// What an entry and a change of skin cost the main thread, with six players in a real window.

#include <QElapsedTimer>
#include <QTest>
#include <atomic>

#include "Figures.h"
#include "game/sheet/RowNames.h"
#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"
#include "platform/scene/Stage.h"
#include "support/TestApplication.h"

namespace {

constexpr int Players = 6;
constexpr int SkinChanges = 36;

/// From the action until the rebuilt and repainted page has been handed to the renderer.
double MillisecondsFor(Pad& pad, const std::function<void()>& action) {
    Stage& window = pad->Screen();
    QElapsedTimer clock;
    // Atomic because the direct connection below runs its lambda on the thread that emits the
    // signal, which may be the render thread.
    std::atomic<qint64> handedOver = 0;
    std::atomic<bool> shown = false;
    // Declared after the variables that the lambdas capture, so it is destroyed first and both
    // connections end before those variables do.
    const QObject listener;
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &listener, [&] { handedOver = clock.nsecsElapsed(); },
        Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { shown = true; });

    clock.start();
    action();
    pad.Frame();
    // Sent directly instead of waiting for the window system to ask for a repaint, so that this
    // delay stays out of the figure.
    QEvent drawNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &drawNow);
    const double milliseconds = double(handedOver) / 1e6;
    // A time of 0 means that no synchronizing took place. Waiting for the swap also keeps this
    // frame from running into the next measurement.
    if (milliseconds == 0 || !QTest::qWaitFor([&] { return shown.load(); }))
        qFatal("The window drew nothing.");
    QTest::qWait(20);
    return milliseconds;
}

double EntryMilliseconds(Pad& pad) {
    std::vector<double> times;
    for (const eCellType row : RowOrder()) {
        // The row conditions are false from player 0 on for a row that is left out, so it adds no
        // times. The players enter 6 to 11, each a different value.
        for (int player = 0; player < Players && FindRow(row)->IsRegistrable() && row != eCellType::Yatzy; ++player)
            times.push_back(MillisecondsFor(pad, [&] { pad.Cell(player, row).SetValue(6 + player); }));
    }
    return Median(times);
}

double SkinChangeMilliseconds(Pad& pad) {
    std::vector<double> times;
    for (int change = 0; change < SkinChanges; ++change)
        times.push_back(MillisecondsFor(pad, [] { ActiveSkin::Instance()->SetNextSkin(); }));
    return Median(times);
}

int IdleFrames(Pad& pad) {
    int frames = 0;
    pad->Run();
    pad->Screen().update();
    // Lets the requested frame and any leftover work pass before counting starts.
    QTest::qWait(1500);
    const QObject listener;
    // `listener` lives on this thread, so the lambda runs here while `qWait` handles events, and a
    // plain int is enough.
    QObject::connect(&pad->Screen(), &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    QTest::qWait(5000);
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("VELMORRIN_TEST_ON_SCREEN", "1");
    const TestApplication application(argc, argv);
    double entry = 0;
    double skinChange = 0;
    int idleFrames = 0;
    // Each figure is the worse of the two game types.
    for (const eGameType type : {eGameType::Maxi, eGameType::MaxiSheet}) {
        Pad pad(type, Players);
        entry = std::max(entry, EntryMilliseconds(pad));
        skinChange = std::max(skinChange, SkinChangeMilliseconds(pad));
        // Comes last on each pad because it calls `Run`, whereas the two measurements before it
        // step the frames themselves.
        idleFrames = std::max(idleFrames, IdleFrames(pad));
    }
    Report("sheet.entry_ms", entry);
    Report("sheet.skin_change_ms", skinChange);
    Report("sheet.idle_frames", idleFrames);
}
