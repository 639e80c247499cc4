#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "rules/Enums.h"

class Yatzy_Settings;

/// What one throw is worth in each row under the current rules.
class DiceScorer {
public:
    /// A face outside 1 to 6 stands for a die that could not be read, and is left out.
    DiceScorer(std::span<const int> faces, const Yatzy_Settings& rules);

    /// 0 when the dice do not make the row, and for rows that are not scored from dice.
    int Value(eCellType row) const;

private:
    int SetsValue(std::initializer_list<int> sizes) const;
    int OfAKindValue(int size) const;
    int SmallStraightValue() const;
    int LargeStraightValue() const;
    int FullStraightValue() const;
    int FullHouseValue() const;
    int YatzyValue() const;
    bool HasRun(int lowest, int highest) const;

    const Yatzy_Settings& rules;
    std::array<int, 7> counts{};  // indexed by face
    int sum = 0;
};
