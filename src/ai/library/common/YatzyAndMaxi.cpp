/*
 * Scores the pair rows and the two straights, and picks dice worth keeping towards a straight or a
 * full house. The scorers work on the bare bridge and answer with a present or an absent item,
 * while the draw functions need a Turn, which also tells which rows are free. An empty Draw lets
 * the caller go on to its next rule.
 */
#include "ai/library/common/YatzyAndMaxi.h"

namespace Yatzy_AI::YatzyAndMaxi {
namespace {

// After the first roll a three of a kind needs both larger rows filled, but after the second a
// filled four of a kind is enough, even with yatzy free. With any other roll or aim the kept dice
// stay as they are.
bool IsDoneGrowing(const Turn& turn, int aim) {
    if (turn.Roll() == 1 && aim == threeOfAKind)
        return turn.Free(threeOfAKind) && turn.AllFilled({fourOfAKind, yatzy});
    if (turn.Roll() == 1 && aim == fourOfAKind)
        return turn.Free(fourOfAKind) && turn.Filled(yatzy);
    if (turn.Roll() == 2 && aim == threeOfAKind)
        return turn.Free(threeOfAKind) && turn.Filled(fourOfAKind);
    if (turn.Roll() == 2 && aim == fourOfAKind)
        return turn.Filled(yatzy);
    return false;
}

}  // namespace

ScoreItem smallStraightScore2(const Bridge& bridge) {
    return Straight(bridge, smallStraight, bridge.SmallStraightScore, {smallStraightValues});
}

ScoreItem largeStraightScore2(const Bridge& bridge) {
    return Straight(bridge, largeStraight, bridge.LargeStraightScore, {largeStraightValues});
}

ScoreItem pairScore2(const Bridge& bridge) {
    const int face = HighestOfAKind(bridge, 2);
    return face ? Present(bridge, pair, 2 * face, {face, face}) : Absent(pair);
}

ScoreItem twoPairScore2(const Bridge& bridge) {
    const int high = HighestOfAKind(bridge, 2);
    // The second pair must lie below the first, so 5 5 3 3 1 scores 2 * (3 + 5) = 16, while four
    // 5s alone offer no second face.
    if (const int low = HighestFace([&](int face) { return face < high && CountOf(bridge, face) >= 2; }))
        return Present(bridge, twoPair, 2 * (low + high), {low, low, high, high});
    return bridge.DuplicatePairsAllowed ? FourOfAKindScore2(bridge) : Absent(twoPair);
}

Draw possibleToGetSmallStraight(const Turn& turn) {
    return OneShortOf(turn, smallStraight, {smallStraightValues});
}

Draw possibleToGetLargeStraight(const Turn& turn) {
    return OneShortOf(turn, largeStraight, {largeStraightValues});
}

Draw remotelypossibleToGetSmallStraight(const Turn& turn) {
    return WithinReachOf(turn, smallStraight, {smallStraightValues}, 2);
}

Draw remotelypossibleToGetLargeStraight(const Turn& turn) {
    return WithinReachOf(turn, largeStraight, {largeStraightValues}, 3);
}

Draw possibleToGetFullHouse(const Turn& turn, int min) {
    if (turn.Free(fullHouse) && turn.Has(twoPair) && (FullHouseIsFixed(turn.Request()) || turn.Score(twoPair) >= min))
        return turn.Combination(twoPair);
    return std::nullopt;
}

AIResult SaveAdditionalDiceIfAllCounts(const Turn& turn, const AIResult& keep) {
    return IsDoneGrowing(turn, keep.ResultType) ? WithHighDiceIfAllCount(turn, keep) : keep;
}

}  // namespace Yatzy_AI::YatzyAndMaxi
