#pragma once

#include "ai/driver/GameController_AI.h"
#include "pad/DicePad.h"
#include "rules/score/InMemory_Column.h"

/// The app in a game against the computer player.
class ComputerPad : public DicePad {
public:
    /// `players` counts the computer, whose column is `seat`.
    ComputerPad(eGameType type, int players, int seat, quint32 seed = 1);

    /// Writes a score behind the game's back, as if it had been entered before the app started.
    void Prefill(int player, eCellType row, int score);
    void PrefillAllBut(int player, std::initializer_list<eCellType> freeRows);
    /// Gives the active player's first free row a 0, which passes the turn on.
    void Pass();

    /// Waits for the end of the computer's next roll, which must not be its last, and makes the dice show these faces.
    void LetItRoll(const std::vector<int>& faces);
    /// Waits until the computer has ended its turn, and the screen has followed.
    void LetItFinish();

    int Entries(int player) const { return Scores(player).NumberOfRegisteredItems(); }
    std::optional<int> Score(int player, eCellType row) const { return Scores(player).Item(row).CurrentValue(); }
    /// How often the dice have been thrown on this device, until the first `Restart`.
    int Throws() const { return throws; }

    InMemory_Column& Scores(int player) const;
    GameController_AI& Computer() const { return *GameController_AI::Instance(); }

private:
    int throws = 0;
};
