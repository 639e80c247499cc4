#pragma once

#include <string>
#include <vector>

namespace Yatzy_AI {

/// One row: in a request what the column holds there, as a candidate what the dice would give there.
struct ScoreItem {
    static constexpr int NoScore = -1;

    int CellType = 0;
    bool IsUpperSection = false;
    int Score = NoScore;  // none: the row is free, or the dice lack the combination
    std::vector<int> DiceInCombination;
    std::vector<int> DiceNotInCombination;
    int Probability = 0;
    int SumForBonus = 0;           // the par of an upper row
    int NumberOfDiceForBonus = 0;  // how many dice of its face make that par

    bool IsLowerSection() const { return !IsUpperSection; }
    bool IsFree() const { return Score == NoScore; }
    bool HasScore() const { return Score != NoScore; }
    int FirstDice() const { return DiceInCombination.empty() ? 0 : DiceInCombination.front(); }

    std::string GetDicesForLog() const;
    std::string ToString() const;
};

}  // namespace Yatzy_AI
