#pragma once

#include <string>
#include <vector>

#include "ai/library/CellType.h"
#include "ai/library/ScoreItem.h"

namespace Yatzy_AI {

/// How many dice show one face.
struct DiceCountItem {
    int DiceValue = 0;
    int NumberOfDice = 0;

    std::string ToString() const;
};

/// A request for a decision: the rules, the dice after a roll and the computer player's own column.
struct Bridge {
    int BonusLevel = 0;  // the upper sum that earns the bonus
    int BonusScore = 0;
    bool IsYatzy = false;
    bool IsYahtzee = false;
    bool IsMaxiYatzy = false;
    bool DuplicatePairsAllowed = false;    // the groups of a combination may share a face
    bool CountAllDiceInMultiples = false;  // three, four and five of a kind score all dice
    int SmallStraightScore = 0;
    int LargeStraightScore = 0;
    int FullStraightScore = 0;
    int FullHouseScore = 0;  // 0 or less: the house scores its dice
    bool AddDiceToYatzy = false;
    bool SavedRollsAllowed = false;
    int SavedRolls = 0;
    int Roll = 0;  // rolls made in this turn; anything but 1 and 2 counts as the last
    std::vector<int> Dice;
    std::vector<int> CountedDice;  // indexed by face - 1
    std::vector<DiceCountItem> CountedDiceIndexed;
    std::vector<ScoreItem> ScoreItems;  // indexed by `CellType`
    bool ShowStatus = false;            // write the bonus outlook to the standard output

    int NumberOfDice() const { return IsMaxiYatzy ? 6 : 5; }

    /// Fills `CountedDice` and `CountedDiceIndexed` from `Dice`.
    void CountDice();
};

}  // namespace Yatzy_AI
