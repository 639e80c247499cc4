/*
 * Turns random draws into gestures on the pad and checks the app after them. Run picks one mood
 * after another by weight, and the moods come back here for their taps, holds, drags, words and
 * keys. Those gestures all pass through Make, which numbers and records the event, performs it and
 * then runs Check, or restarts the app first if it has quit. The choices are drawn from the one
 * seeded generator, so an added, dropped or reordered draw changes the rest of a run.
 */
#include "app/monkey/Monkey.h"

#include <gmock/gmock.h>

#include <QKeySequence>
#include <cstdio>

#include "game/end/GameController_EndGameModalPanel.h"
#include "platform/ui/controls/UiInputField.h"

namespace {

// Limits both the trail and the log lines that are kept. It is a qsizetype so that std::min can
// compare it with a list's size.
constexpr qsizetype TrailLength = 40;

// Painting takes most of the time, and the layout depends on the shape alone, so the windows are small.
constexpr QSize WindowSizes[]{{270, 480}, {480, 270}, {360, 640}, {300, 300}, {660, 240}, {240, 660}};
constexpr Qt::Key Keys[]{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Space};
constexpr const char* Words[]{
    "Ada",    "Bo",           "Åsa Öberg", "<img src=x>", "{0}",
    "_GAME_", "#clientdata#", "../x",      "a/b:c*",      " ",
    "ff8800", "12",           "骰子",      "%VERSION%",   "Wolfgang Amadeus Mozart the Younger of Salzburg"};

QString Spelled(QPointF point) {
    return Format("{0},{1}", int(point.x()), int(point.y()));
}

}  // namespace

// The upper bound of a draw is excluded, so the moods weigh 12, 12, 50, 6, 10 and 10 in a hundred.
// They look at GoesOn only between their steps, so a run may end a few events past its count.
void Monkey::Run(int count) {
    lastEvent = events + count;
    while (GoesOn()) {
        const int draw = chance.Range(0, 100);
        if (draw < 12)
            Play();
        else if (draw < 24)
            Reshape();
        else if (draw < 74)
            Rummage();
        else if (draw < 80)
            TakeTour();
        else if (draw < 90)
            Flail();
        else
            ExpectWayBackToTheGame();
    }
}

bool Monkey::GoesOn() const {
    return events < lastEvent && !testing::Test::HasFailure();
}

// The event is counted and put on the trail before the gesture, so that a failure or crash finds
// its cause as the last entry.
void Monkey::Make(const QString& kind, const QString& detail, const std::function<void()>& gesture) {
    trail << Format("{0}: {1} {2}", ++events, kind, detail);
    if (trail.size() > TrailLength)
        trail.removeFirst();
    // A crash leaves no chance to report the trail.
    if (static const bool isTraced = qEnvironmentVariableIsSet("VELMORRIN_MONKEY_TRACE"); isTraced)
        std::fprintf(stderr, "%s\n", qPrintable(trail.last()));
    ++tally[kind];

    pad.usesTouch = events <= fingerUntil;
    gesture();
    // The flag is cleared before Restart, which comes through here again and then makes the check
    // for both events.
    if (std::exchange(pad.device.hasQuit, false))
        return Restart();
    Check();
}

void Monkey::Check() {
    // The game may have moved on by itself in the very last frame, and the page is rebuilt in the next.
    const GameState& game = pad.Game();
    EXPECT_TRUE(
        pad.WaitUntil([&] { return !game.PageChanged && !game.GameTypeChanged && !game.ActivePlayerChanged; }, 0.1));
    EXPECT_THAT(Survey::WrongSums(pad), testing::IsEmpty());
    // Emptied as it is read, so an error is reported once, right after the event that raised it.
    EXPECT_THAT(std::exchange(pad.errors, {}), testing::IsEmpty());
    pad.lines = pad.lines.last(std::min(pad.lines.size(), TrailLength));
    pad.sounds.clear();

    const auto* endOfGame = GameController_EndGameModalPanel::Existing();
    const bool isAtEndOfGame = endOfGame && endOfGame->IsOpen();
    // Counts the change from closed to open only: a popup that stays open over ten events is one
    // finished game. Play reads the same flag to know when to stop.
    if (!std::exchange(wasAtEndOfGame, isAtEndOfGame) && isAtEndOfGame)
        ++tally["games finished"];
}

// Stays just inside the edges: on an item 300 wide the offset is at most 147 to either side of the
// centre.
QPointF Monkey::AnyPointOf(QQuickItem* item) {
    const QPointF offset(chance.Range(-0.49f, 0.49f) * item->width(), chance.Range(-0.49f, 0.49f) * item->height());
    return (item == pad.Root() ? item->boundingRect().center() : pad.Centre(item)) + offset;
}

// Null or a hidden control makes no event at all, so callers can pass on a failed search as it is.
// Loops around it need a limit of their own, as the event count may stand still.
void Monkey::Tap(QQuickItem* control) {
    if (control && control->isVisible())
        Make("tap", Survey::Describe(control), [&] { pad.Tap(control); });
}

void Monkey::Tap(QPointF point) {
    Make("tap", Spelled(point), [&] { pad.Tap(point); });
}

void Monkey::Hold(QQuickItem* control) {
    Make("hold", Survey::Describe(control), [&] { pad.Hold(control, 0.45); });
}

void Monkey::Work(UiPressArea* control) {
    // Asked before the gesture, because the control may be gone after it.
    const bool takesText = qobject_cast<UiInputField*>(control) != nullptr;
    if (OneIn(12)) {
        Hold(control);
    } else if (OneIn(10) || qobject_cast<UiSlider*>(control)) {
        const QPointF from = AnyPointOf(control);
        const QPointF to = AnyPointOf(OneIn(2) ? control : pad.Root());
        Make("drag", Survey::Describe(control) + " to " + Spelled(to), [&] { pad.Drag(from, to); });
    } else {
        Tap(control);
    }
    if (takesText)
        Type();
}

void Monkey::Type() {
    const QString word = AnyOf(Words);
    Make("type", word, [&] { pad.Type(word); });
    if (!OneIn(4))
        Key(Qt::Key_Return);
}

void Monkey::Key(Qt::Key key) {
    Make("key", QKeySequence(key).toString(), [&] { pad.Key(key); });
}

void Monkey::Restart() {
    Make("restart", {}, [this] { pad.Restart(AnyOf(WindowSizes)); });
}

// The points and the size are drawn whatever the branch. The last two branches make no event: one
// sets how long touch is used, the other only lets time pass.
void Monkey::Interrupt() {
    const QPointF here = AnyPoint();
    const QPointF there = AnyPoint();
    const auto resize = [this, size = AnyOf(WindowSizes)] { pad.Resize(size); };
    const int draw = chance.Range(0, 100);

    if (draw < 30) {
        Tap(here);
    } else if (draw < 40) {
        Make("hold", Spelled(here), [&] { pad.Hold(here, chance.Range(0.1f, 0.8f)); });
    } else if (draw < 58) {
        Make("drag", Spelled(here) + " to " + Spelled(there), [&] { pad.Drag(here, there); });
    } else if (draw < 64) {
        Hold(pad.Column(0).nameCell);
        Type();
    } else if (draw < 68) {
        Type();
    } else if (draw < 74) {
        Key(AnyOf(Keys));
    } else if (draw < 78) {
        Make("resize", {}, resize);
    } else if (draw < 80) {
        Make("resize", "during a press at " + Spelled(here), [&] {
            pad.Down(here);
            resize();
            pad.Up();
        });
    } else if (draw < 82) {
        Restart();
    } else if (draw < 86) {
        // At event 100 a draw of 5 makes events 101 to 105 by touch.
        fingerUntil = events + chance.Range(1, 25);
    } else {
        pad.Wait(chance.Range(0.f, 2.f));
    }
}
