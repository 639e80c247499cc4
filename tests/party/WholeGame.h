#pragma once

#include <QRandomGenerator>
#include <functional>
#include <string>

#include "party/Party.h"

/// Plays a gathered party's game with the app's dice to its end, each turn on a device and in a way drawn by lot.
class WholeGame {
public:
    WholeGame(Party& party, quint32 seed) : party(party), lot(seed) {}

    /// Makes the entry that ends a turn.
    std::function<void(RemotePad& device, int column, eCellType row)> enter = &RemotePad::EnterDice;
    /// Bert is killed at some moment of this turn.
    int killingTurn = -1;

    /// False when the game gets stuck, or its end does not reach every device.
    [[nodiscard]] bool Play();
    /// The first differences between the devices, after a roll or a turn.
    std::string differences;

private:
    bool PlayTurn(bool killsBert);
    bool RollAndTake(RemotePad* device, bool killsBert);
    bool WatchComputer();
    void Compare();
    RemotePad& AnyDevice();

    Party& party;
    QRandomGenerator lot;
};
