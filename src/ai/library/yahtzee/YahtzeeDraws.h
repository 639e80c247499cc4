#pragma once

// The combinations within reach in Yahtzee, where any run of four is a small straight and any run of five a large one.

#include <array>

#include "ai/library/common/SharedRules.h"

namespace Yatzy_AI::Yahtzee {

inline constexpr std::array yahtzeeSmallStraight1Values = {1, 2, 3, 4};
inline constexpr std::array yahtzeeSmallStraight2Values = {2, 3, 4, 5};
inline constexpr std::array yahtzeeSmallStraight3Values = {3, 4, 5, 6};

Draw possibleToGetSmallStraight(const Turn& turn);
Draw possibleToGetLargeStraight(const Turn& turn);
Draw remotelypossibleToGetSmallStraight(const Turn& turn);
Draw remotelypossibleToGetLargeStraight(const Turn& turn);

/// Exactly two pairs, which must add up to `min` unless the house has a fixed score.
Draw possibleToGetFullHouse(const Turn& turn, int min);

/// Registers a straight in hand, but keeps a small one, labelled with `aim`, while it can still grow.
Verdict PlayStraightInHand(const Turn& turn, Row aim);

/// Adds the 5s and 6s to a kept three or four of a kind as in Yatzy, but never while the Yahtzee row is free.
AIResult SaveAdditionalDiceIfAllCounts(const Turn& turn, const AIResult& keep);

}  // namespace Yatzy_AI::Yahtzee
