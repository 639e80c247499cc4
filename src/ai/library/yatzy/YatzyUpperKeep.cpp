// Yatzy with an upper row free: what to keep after the first and the second roll.

#include "ai/library/yatzy/YatzyStrategy.h"

namespace Yatzy_AI::Yatzy2::TargetUpperSection {
namespace {

// Shared by both keep cascades, as their first step. A face at par goes before a good house, so
// such a house can be broken up for the upper row.
Verdict TakeWhatIsMade(const Turn& turn) {
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (doWeHaveSmallStraight(turn))
        return turn.Register(smallStraight);
    if (const int face = FaceAtPar(turn))
        return turn.KeepForUpperRow(face);
    if (doWeHaveGoodHouse(turn, goodHouse))
        return turn.Register(fullHouse);
    return std::nullopt;
}

Verdict KeepPairs(const Turn& turn) {
    if (const int face = PairForUpperRow(turn, prospects))
        return turn.KeepForUpperRow(face);
    if (const Draw draw = possibleToGetFullHouse(turn, 18))
        return turn.Keep(*draw, fullHouse);
    return std::nullopt;
}

// By Yatzy's usual count the limits mean three 3s (9) and two 4s (8). Three 2s make 6 and are not
// kept by the first rule.
Verdict KeepStartOfMultiple(const Turn& turn) {
    if (turn.Free(fourOfAKind) && turn.Score(threeOfAKind) >= 9)
        return turn.KeepCombination(threeOfAKind);
    if (turn.AnyFree({fourOfAKind, threeOfAKind}) && turn.Score(pair) >= 8)
        return turn.KeepCombination(pair);
    return std::nullopt;
}

}  // namespace

// Differs from getValuesToKeep2 in the order of its rules and in some of their limits, so a change
// to one cascade does not carry over to the other.
AIResult getValuesToKeep1(const Turn& turn) {
    if (const Verdict verdict = TakeWhatIsMade(turn))
        return *verdict;
    if (turn.Free(fourOfAKind) && turn.Face(fourOfAKind) >= 4)
        return turn.KeepCombination(fourOfAKind);
    if (TripleForMultiples(turn, 6))
        return turn.KeepAll(6, threeOfAKind);
    // A full house that goodHouse turned down is taken here, once four high dice and three 6s have
    // had their chance.
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    if (const Verdict verdict = KeepPairs(turn))
        return *verdict;
    // Here the triple needs just a free full house and 12 points. After the second roll, four of a
    // kind and Yatzy must be filled as well.
    if (turn.Free(fullHouse) && turn.Score(threeOfAKind) >= 12)
        return turn.KeepCombination(threeOfAKind, fullHouse);
    // By the usual count 6 6 5 5 makes 22 and 6 6 4 4 makes 20, so the first is entered at once
    // and the second is played on.
    if (turn.Free(twoPair) && turn.Score(twoPair) >= 22)
        return turn.RegisterCombination(twoPair);
    if (TripleForMultiples(turn, 5))
        return turn.KeepAll(5, threeOfAKind);
    if (const Verdict verdict = KeepOneDieShort(turn, prospects))
        return *verdict;
    if (const int face = FaceCoveredByLead(turn))
        return turn.KeepForUpperRow(face);
    if (const Verdict verdict = KeepStartOfMultiple(turn))
        return *verdict;
    return KeepLongShot(turn, prospects, 16);
}

// Also asked by throw3plus when the turn holds a saved roll. There, a keep of fewer than three
// dice does not stop the registration.
AIResult getValuesToKeep2(const Turn& turn) {
    if (const Verdict verdict = TakeWhatIsMade(turn))
        return *verdict;
    if (const int face = HighestForUpperRow(turn, 3))
        return turn.KeepForUpperRow(face);
    // Unlike after the first roll, the keep goes through SaveAdditionalDiceIfAllCounts, which may
    // have a say about the dice outside the group.
    if (turn.Free(fourOfAKind) && turn.Face(fourOfAKind) >= 4)
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepCombination(fourOfAKind));
    if (TripleForMultiples(turn, 6))
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepAll(6, threeOfAKind));
    if (const Verdict verdict = KeepPairs(turn))
        return *verdict;
    // While four of a kind or Yatzy is free, a high triple is not tied to the full house but left
    // to the rules below.
    if (turn.Free(fullHouse) && turn.AllFilled({fourOfAKind, yatzy}) && turn.Face(threeOfAKind) >= 4)
        return turn.KeepCombination(threeOfAKind, fullHouse);
    if (turn.Free(twoPair) && turn.Score(twoPair) >= 22)
        return turn.RegisterCombination(twoPair);
    if (TripleForMultiples(turn, 5))
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepAll(5, threeOfAKind));
    if (const Verdict verdict = KeepOneDieShort(turn, prospects))
        return *verdict;
    // Starts of multiples go before a face covered by the lead here; after the first roll it is
    // the other way round.
    if (const Verdict verdict = KeepStartOfMultiple(turn))
        return *verdict;
    if (const int face = FaceCoveredByLead(turn))
        return turn.KeepForUpperRow(face);
    return KeepLongShot(turn, prospects, 14);
}

}  // namespace Yatzy_AI::Yatzy2::TargetUpperSection
