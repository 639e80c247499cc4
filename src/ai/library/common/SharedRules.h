#pragma once

// Tests and steps that every rule set uses.

#include <initializer_list>
#include <optional>
#include <span>

#include "ai/library/common/Turn.h"

namespace Yatzy_AI {

/// The answer of a group of rules: none when no rule of the group applies.
using Verdict = std::optional<AIResult>;

/// The dice to keep for a combination that is within reach; none when it is not, or when its row is filled.
using Draw = std::optional<Faces>;

inline bool doWeHaveLargeStraight(const Turn& turn) {
    return turn.CanRegister(largeStraight);
}

inline bool doWeHaveSmallStraight(const Turn& turn) {
    return turn.CanRegister(smallStraight);
}

inline bool doWeHaveFullHouse(const Turn& turn) {
    return turn.CanRegister(fullHouse);
}

/// The last free upper row, when the dice secure the bonus there or no other row is left.
std::optional<Row> DueUpperRow(const Turn& turn);

/// The lowest face whose dice make par in its free upper row.
int FaceAtPar(const Turn& turn);

/// The highest face on `count` dice or more whose upper row is free.
int HighestForUpperRow(const Turn& turn, int count = 1);

/// The shown faces of the first run that misses exactly one.
Draw OneShortOf(const Turn& turn, Row straight, std::initializer_list<Run> runs);

/// The shown faces of the first run that misses no more than `mostMissing`.
Draw WithinReachOf(const Turn& turn, Row straight, std::initializer_list<Run> runs, int mostMissing);

/// The keep with every 5 and 6 added, provided that multiples score all dice.
AIResult WithHighDiceIfAllCount(const Turn& turn, AIResult keep);

/// Registers 0 in the first free row of the order, or in the ones when there is none.
AIResult ScratchFirstFree(const Turn& turn, std::span<const Row> order);

}  // namespace Yatzy_AI
