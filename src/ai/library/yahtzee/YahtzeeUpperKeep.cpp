// Yahtzee with an upper row free: what to keep after the first and the second roll.

#include "ai/library/yahtzee/YahtzeeStrategy.h"

namespace Yatzy_AI::Yahtzee::TargetUpperSection {
namespace {

// Four equal dice are kept here for a free upper row or for four of a kind. An empty verdict means
// that neither applied and the caller's cascade goes on.
Verdict KeepLargeGroup(const Turn& turn) {
    if (const int face = HighestForUpperRow(turn, 3))
        return turn.KeepForUpperRow(face);
    // Four 4s pass with a face of 4; four 3s do not and fall through to the later rules.
    if (turn.Free(fourOfAKind) && turn.Face(fourOfAKind) >= 4)
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepCombination(fourOfAKind));
    return std::nullopt;
}

}  // namespace

AIResult getValuesToKeep1(const Turn& turn) {
    if (const Verdict verdict = PlayStraightInHand(turn, smallStraight))
        return *verdict;
    // This order matters when a full house also has a face at par: here the face wins, while
    // getValuesToKeep2 asks for the house first and registers it.
    if (const int face = FaceAtPar(turn))
        return turn.KeepForUpperRow(face);
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    if (const Verdict verdict = KeepLargeGroup(turn))
        return *verdict;
    // After the first roll a pair for the upper row goes before three 6s; after the second roll
    // the two rules change places.
    if (const int face = PairForUpperRow(turn, prospects))
        return turn.KeepForUpperRow(face);
    if (TripleForMultiples(turn, 6))
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepAll(6, threeOfAKind));
    if (const Draw draw = possibleToGetFullHouse(turn, 18))
        return turn.Keep(*draw, fullHouse);
    if (turn.Free(fullHouse) && turn.Score(threeOfAKind) >= 12)
        return turn.KeepCombination(threeOfAKind, fullHouse);
    if (TripleForMultiples(turn, 5))
        return turn.KeepAll(5, threeOfAKind);
    if (const Verdict verdict = KeepOneDieShort(turn, prospects))
        return *verdict;
    if (const int face = FaceCoveredByLead(turn))
        return turn.KeepForUpperRow(face);
    if (turn.Free(fourOfAKind) && turn.Face(threeOfAKind) >= 4)
        return turn.KeepCombination(threeOfAKind);
    if (turn.Free(fourOfAKind) && turn.HighestPair() >= 4)
        return turn.KeepPair(turn.HighestPair());
    // A pair of 4s with four of a kind filled fails both this test and the one above and ends at
    // the long shot, while a pair of 5s is kept if three of a kind is free.
    if (turn.Free(threeOfAKind) && turn.HighestPair() >= 5)
        return turn.KeepPair(turn.HighestPair());
    // The last rule has no condition, so the cascade cannot end without an answer.
    return KeepLongShot(turn, prospects, 16);
}

// Besides the second roll, this serves throw3plus when the turn holds a saved roll, so a change
// here also changes what happens after the last roll.
AIResult getValuesToKeep2(const Turn& turn) {
    if (const Verdict verdict = PlayStraightInHand(turn, largeStraight))
        return *verdict;
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    if (const int face = FaceAtPar(turn))
        return turn.KeepForUpperRow(face);
    if (const Verdict verdict = KeepLargeGroup(turn))
        return *verdict;
    if (TripleForMultiples(turn, 6))
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepAll(6, threeOfAKind));
    if (const int face = PairForUpperRow(turn, prospects))
        return turn.KeepForUpperRow(face);
    if (const Draw draw = possibleToGetFullHouse(turn, 18))
        return turn.Keep(*draw, fullHouse);
    // A triple of 4s or higher is aimed at the full house once four of a kind and Yahtzee are both
    // filled. Until then it is left to the rules below.
    if (turn.Free(fullHouse) && turn.AllFilled({fourOfAKind, yatzy}) && turn.Face(threeOfAKind) >= 4)
        return turn.KeepCombination(threeOfAKind, fullHouse);
    if (TripleForMultiples(turn, 5))
        return SaveAdditionalDiceIfAllCounts(turn, turn.KeepAll(5, threeOfAKind));
    if (const Verdict verdict = KeepOneDieShort(turn, prospects))
        return *verdict;
    if (turn.Free(fourOfAKind) && turn.Score(threeOfAKind) > 8)
        return turn.KeepCombination(threeOfAKind);
    // The bar for a pair is 5 whichever of the two rows is free. A pair of 4s, which the first
    // roll keeps for four of a kind, goes on to the next rules.
    if (turn.AnyFree({fourOfAKind, threeOfAKind}) && turn.HighestPair() >= 5)
        return turn.KeepPair(turn.HighestPair());
    if (const int face = FaceCoveredByLead(turn))
        return turn.KeepForUpperRow(face);
    return KeepLongShot(turn, prospects, 14);
}

}  // namespace Yatzy_AI::Yahtzee::TargetUpperSection
