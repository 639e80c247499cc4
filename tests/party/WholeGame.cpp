/*
 * Plays turn after turn until the host shows a winner, and then waits for the other devices to
 * show it too. The host decides whether a turn is the computer's, which is merely watched, or a
 * player's, which is rolled, taken and entered through devices drawn by lot. The draws come from
 * one seeded generator, so adding or moving a draw changes the rest of the game for a given seed.
 */
#include "party/WholeGame.h"

#include <algorithm>

#include "dice/DiceTurn.h"
#include "game/modes/GameController_Users.h"
#include "rules/Limits.h"

using enum RollState::eState;

namespace {

// Keeps a game that never ends from looping forever; `Play` then fails in its last wait.
constexpr int MostTurns = 1000;

bool HasEnded(RemotePad* device) {
    return device->Call([] { return Here().Game().WinnerInfoDisplayed; });
}

bool IsComputersTurn(RemotePad& host) {
    return host.Call([] { return GameController_Users::Instance()->columnsInMemory[Here().ActivePlayer()].IsAI(); });
}

/// The active player's topmost empty cell, which also suits the forced games.
std::pair<int, eCellType> FreeCell() {
    const bool isSheet = Here().Settings().IsSheet();
    for (int column = 0; column < Limits::SheetColumns; ++column) {
        // Without a sheet, a column belongs to one player: with player 1 active, only column 1 is
        // searched.
        if (!isSheet && column != Here().ActivePlayer())
            continue;
        for (const GameController_Item* cell : Here().Column(column).gameItems) {
            if (cell->IsRegistrable() && !cell->CurrentValue)
                return {column, cell->CellType};
        }
    }
    throw std::runtime_error("the active player has no empty cell");
}

}  // namespace

bool WholeGame::Play() {
    for (int turn = 0; turn < MostTurns && !HasEnded(&party.host); ++turn) {
        // The kill may slip to a later turn: if `killingTurn` is 3 and turn 3 is the computer's,
        // it comes in turn 4 if a player has that one. With -1 it never comes.
        if (!(IsComputersTurn(party.host) ? WatchComputer() : PlayTurn(turn >= killingTurn && killingTurn >= 0)))
            return false;
        party.Wait(0.1);  // the end of a game is found in the frame after its last entry
        const auto isReady = [&] { return party.host.Round() == WaitingForFirstRoll || HasEnded(&party.host); };
        if (!party.WaitUntil(isReady))
            return false;
        Compare();
    }
    return party.WaitUntil([&] { return std::ranges::all_of(party.Players(), HasEnded); });
}

RemotePad& WholeGame::AnyDevice() {
    const std::vector<RemotePad*> devices = party.Players();
    return *devices[lot.bounded(int(devices.size()))];
}

bool WholeGame::PlayTurn(bool killsBert) {
    // `killsBert` stays true in later turns, so the check that Bert still runs makes the kill
    // happen once.
    if (!party.WaitForRound(WaitingForFirstRoll) || !RollAndTake(&AnyDevice(), killsBert && party.bert.IsRunning()))
        return false;
    // Drawn anew, so the entry may come from another device than the throw.
    RemotePad& device = AnyDevice();
    const auto [column, row] = device.Call([] { return FreeCell(); });
    enter(device, column, row);
    return true;
}

bool WholeGame::RollAndTake(RemotePad* device, bool killsBert) {
    device->Throw();
    if (killsBert) {
        // Anywhere from 0 to just under 5 seconds after the throw.
        party.Wait(lot.bounded(5.0));
        party.bert.Kill();
        party.Wait(0.2);
        // If Bert was the one rolling, the host carries on with the turn.
        device = device == &party.bert ? &party.host : device;
    }
    for (int rolls = 1;; ++rolls) {
        if (!party.WaitForRound(WaitingForNextRoll))
            return false;
        Compare();
        // One or two rolls are made here: a coin may end the loop after the first, and the second
        // always ends it.
        if (rolls == 2 || lot.bounded(2) == 0)
            break;
        for (int taps = lot.bounded(4); taps > 0; --taps) {
            // The same die may be drawn twice, which puts it back.
            device->TapDie(lot.bounded(5));
            party.Wait(0.25);
        }
        device->Throw();
    }

    // One turn in four has one more roll, which may be its last.
    if (lot.bounded(4) == 0) {
        device->Throw();
        const auto hasSettled = [&] {
            return device->Round() == WaitingForNextRoll || device->Round() == WaitingForRegistration;
        };
        if (!party.WaitUntil(hasSettled))
            return false;
    }
    // Once the round waits for registration there is nothing left to take, so the button is
    // pressed only in the other case.
    const bool isOver = device->Round() == WaitingForRegistration;
    if (!isOver)
        device->Take();
    return party.WaitForRound(isOver ? WaitingForRegistration : Button_Take_Pressed_AllDiceAtSaveArea);
}

bool WholeGame::WatchComputer() {
    const auto isPlaying = [&] { return party.host.Call([] { return DiceTurn::Current().AI_Running(); }); };
    // The start is awaited first, or the second wait would succeed before the computer has begun.
    return party.WaitUntil(isPlaying) && party.WaitUntil([&] { return !isPlaying(); }, 120);
}

void WholeGame::Compare() {
    // Only the first difference is kept, since later ones may merely follow from it.
    if (differences.empty())
        differences = party.Differences();
}
