/*
 * Finds the dice to keep for a straight or a full house under the Yahtzee runs, where several runs
 * count for each straight. The draw functions only propose dice, and PlayStraightInHand combines
 * one of them with the registration rules.
 */
#include "ai/library/yahtzee/YahtzeeDraws.h"

#include "ai/library/common/Scorers.h"
#include "ai/library/common/YatzyAndMaxi.h"

namespace Yatzy_AI::Yahtzee {

Draw possibleToGetSmallStraight(const Turn& turn) {
    return OneShortOf(turn, smallStraight,
                      {yahtzeeSmallStraight1Values, yahtzeeSmallStraight2Values, yahtzeeSmallStraight3Values});
}

Draw possibleToGetLargeStraight(const Turn& turn) {
    // A small straight in hand is already four fifths of a large one, so its dice are the draw.
    // Otherwise the search also covers runs with a gap, such as 1 2 4 5.
    if (turn.Free(largeStraight) && doWeHaveSmallStraight(turn))
        return turn.Combination(smallStraight);
    return OneShortOf(turn, largeStraight, {largeStraightValues, smallStraightValues});
}

Draw remotelypossibleToGetSmallStraight(const Turn& turn) {
    return WithinReachOf(turn, smallStraight,
                         {yahtzeeSmallStraight1Values, yahtzeeSmallStraight2Values, yahtzeeSmallStraight3Values}, 2);
}

Draw remotelypossibleToGetLargeStraight(const Turn& turn) {
    return WithinReachOf(turn, largeStraight, {largeStraightValues, smallStraightValues}, 3);
}

Draw possibleToGetFullHouse(const Turn& turn, int min) {
    // A roll of 3 3 3 5 5 has only one group of two and gives no draw. With 5 5 2 2 1, low is 2,
    // high is 5 and the pairs add up to 14.
    if (turn.Filled(fullHouse) || GroupsOf(turn.Request(), 2) != 2)
        return std::nullopt;
    const int low = LowestFace([&](int face) { return turn.Count(face) == 2; });
    const int high = turn.HighestPair();
    if (FullHouseIsFixed(turn.Request()) || 2 * (low + high) >= min)
        return Faces{low, low, high, high};
    return std::nullopt;
}

Verdict PlayStraightInHand(const Turn& turn, Row aim) {
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (!doWeHaveSmallStraight(turn))
        return std::nullopt;
    const Draw draw = possibleToGetLargeStraight(turn);
    // The draw is empty once the large straight is filled and no longer wanted, and then the small
    // one is registered.
    return draw ? turn.Keep(*draw, aim) : turn.Register(smallStraight);
}

AIResult SaveAdditionalDiceIfAllCounts(const Turn& turn, const AIResult& keep) {
    // After the second roll the shared rule looks only at four of a kind when the aim is three, so
    // the Yahtzee row has to be checked here.
    return turn.Filled(yatzy) ? YatzyAndMaxi::SaveAdditionalDiceIfAllCounts(turn, keep) : keep;
}

}  // namespace Yatzy_AI::Yahtzee
