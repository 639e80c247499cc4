#pragma once

#include <QStringList>
#include <map>

#include "app/monkey/Survey.h"
#include "pad/DicePad.h"
#include "platform/scene/Random.h"

/// A seeded user who works the real screen. Sheer chance would never finish a game, so it has moods: it plays for a
/// while, reshapes the game, rummages through a dialog, takes a tutorial or flails about, and anything may interrupt
/// any of them.
/// An event is one gesture: a tap, a hold, a drag, a typed word, a key, a resize or a restart. Waiting is not counted.
class Monkey {
public:
    Monkey(DicePad& pad, quint32 seed) : pad(pad), chance(seed) {}

    /// Goes on until that many events have been made, or until the test has failed.
    void Run(int count);
    /// Leaves every dialog and makes an entry, as a user would who had been handed the device. Fails the test if that
    /// cannot be done.
    void ExpectWayBackToTheGame();

    int events = 0;
    /// How often each kind of event was made, and each place worth knowing of was reached.
    std::map<QString, int> tally;
    /// The last events, for the report of a failure.
    QStringList trail;

private:
    // Moods.cpp
    void Play();
    void TakeTurn();
    void WatchComputer();
    void PassTurn();
    void PlayDice();
    void Enter(GameController_Item& cell);
    void Reshape();
    void Rummage();
    void TakeTour();
    void Flail();
    void Pick(const QString& menuEntry);
    bool LeaveDialogs();
    void LeaveTopLayer(const Survey::Layer& layer);

    // Monkey.cpp: the events, and the checks that follow each.
    void Tap(QQuickItem* control);
    void Tap(QPointF point);
    void Hold(QQuickItem* control);
    void Work(UiPressArea* control);
    void Interrupt();
    void Type();
    void Key(Qt::Key key);
    void Restart();
    void Make(const QString& kind, const QString& detail, const std::function<void()>& gesture);
    void Check();

    bool GoesOn() const;
    bool OneIn(int count) { return chance.Range(0, count) == 0; }
    QPointF AnyPoint() { return AnyPointOf(pad.Root()); }
    QPointF AnyPointOf(QQuickItem* item);
    template <class List>
    auto AnyOf(const List& list) {
        return list[chance.Range(0, int(std::size(list)))];
    }

    DicePad& pad;
    Random chance;
    int lastEvent = 0;
    int fingerUntil = 0;  // the last event that is made by touch instead of by mouse
    bool wasAtEndOfGame = false;
};
