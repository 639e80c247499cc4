// Yahtzee once the upper section is full: what to keep, and which row gets the last roll.

#include "ai/library/yahtzee/YahtzeeStrategy.h"

namespace Yatzy_AI::Yahtzee::TargetLowerSection {
namespace {

/// The fewer rows are left, the lower a sum will do.
bool ChanceIsGoodEnough(const Turn& turn) {
    const int sum = turn.Score(chance);
    // A sum of 16 is accepted only when fewLeft(3) holds or chance is the last lower row, while 18
    // is enough at any time.
    return sum >= 18 || (sum >= 15 && turn.fewLeft(3)) || turn.ChanceIsLastLowerRow();
}

}  // namespace

AIResult getValuesToKeep(const Turn& turn) {
    if (const Verdict verdict = PlayStraightInHand(turn, largeStraight))
        return *verdict;
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    // The dice are kept for either row, so four equal dice still play for a free Yahtzee after
    // four of a kind is filled.
    if (turn.Has(fourOfAKind) && turn.AnyFree({fourOfAKind, yatzy}))
        return turn.KeepCombination(fourOfAKind);
    if (turn.Has(threeOfAKind) && turn.AnyFree({threeOfAKind, fourOfAKind, yatzy}))
        return turn.KeepCombination(threeOfAKind);
    if (const Verdict verdict = KeepForStraight(turn, prospects))
        return *verdict;
    // Even the lowest two pairs, 1 1 2 2, add up to 6, so a minimum of 2 turns none away.
    if (const Draw draw = possibleToGetFullHouse(turn, 2))
        return turn.Keep(*draw, fullHouse);
    if (const int face = PairForMultiples(turn))
        return turn.KeepPair(face);
    // With only chance left below, collecting points comes before a remote straight.
    if (turn.ChanceIsLastLowerRow())
        return KeepForChance(turn);
    if (const Verdict verdict = KeepForRemoteStraight(turn, prospects))
        return *verdict;
    return KeepHighestFace(turn);
}

AIResult throw3plus(const Turn& turn) {
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (doWeHaveSmallStraight(turn))
        return turn.Register(smallStraight);
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    // Multiples of 4s or higher are registered before a saved roll is considered, lower ones only
    // after it.
    if (const Verdict verdict = RegisterMultiple(turn, 4))
        return *verdict;
    if (turn.HoldsSavedRoll()) {
        // A saved roll is spent only if at least three dice are worth keeping, so a lone pair does
        // not justify it. Straights and full houses that could be registered have left above,
        // which means the answer here is about dice to keep.
        if (const AIResult keep = getValuesToKeep(turn); keep.KeepTheseDice.size() >= 3)
            return keep;
    }
    if (const Verdict verdict = RegisterMultiple(turn, 1))
        return *verdict;
    // The sum may be high enough even when the row is filled, so the row has to be checked as
    // well.
    if (turn.Free(chance) && ChanceIsGoodEnough(turn))
        return turn.Register(chance);
    // Reached when no multiple can be registered and chance is filled or too low, so a row has to
    // be scratched.
    return Nolla::NollaNere(turn);
}

}  // namespace Yatzy_AI::Yahtzee::TargetLowerSection
