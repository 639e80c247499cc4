#pragma once

#include <string>
#include <vector>

#include "ai/library/CellType.h"

namespace Yatzy_AI {

/// A decision: register a row now, or keep some dice and roll the others again.
struct AIResult {
    std::vector<int> KeepTheseDice;  // faces; a registration may list its combination here
    std::vector<int> NotKeptDice;
    bool RegisterThrow = false;
    int DiceSum = 0;                  // the score to register
    int ResultType = CellType::None;  // the row to register, or the row that a keep aims at
    int DiceSumBonus = 0;
    int ResultTypeBonus = CellType::None;  // the second row that a further Yahtzee fills
    std::string Rule;                      // in Maxi Yatzy the label of the deciding rule, for the log
    bool BasedOnProbability = false;
    double Score = 0;

    static std::string GetName(int row);
    static std::string GetDices(const std::vector<int>& dice);
    std::string ToString() const;
};

}  // namespace Yatzy_AI
