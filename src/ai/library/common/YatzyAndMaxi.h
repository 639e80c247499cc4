#pragma once

#include "ai/library/common/Scorers.h"
#include "ai/library/common/SharedRules.h"

/// What Yatzy and Maxi Yatzy have in common: the pair rows, and one fixed run of five for each straight.
namespace Yatzy_AI::YatzyAndMaxi {

ScoreItem smallStraightScore2(const Bridge& bridge);
ScoreItem largeStraightScore2(const Bridge& bridge);
ScoreItem pairScore2(const Bridge& bridge);
ScoreItem twoPairScore2(const Bridge& bridge);

Draw possibleToGetSmallStraight(const Turn& turn);
Draw possibleToGetLargeStraight(const Turn& turn);
Draw remotelypossibleToGetSmallStraight(const Turn& turn);
Draw remotelypossibleToGetLargeStraight(const Turn& turn);

/// Two pairs, which must score `min` unless the house has a fixed score.
Draw possibleToGetFullHouse(const Turn& turn, int min);

inline bool doWeHaveGoodHouse(const Turn& turn, int limit) {
    return turn.Free(fullHouse) && turn.Score(fullHouse) >= limit;
}

/// Adds the 5s and 6s to a kept three or four of a kind once a larger multiple is not worth rolling for.
AIResult SaveAdditionalDiceIfAllCounts(const Turn& turn, const AIResult& keep);

}  // namespace Yatzy_AI::YatzyAndMaxi
