// Yatzy once the upper section is full: what to keep, and which row gets the last roll.

#include "ai/library/yatzy/YatzyStrategy.h"

namespace Yatzy_AI::Yatzy2::TargetLowerSection {
namespace {

// The rows still free decide whether the other dice matter. While a larger group can still score,
// the equal dice are kept by themselves; once those rows are filled, WithHighDiceIfAllCount gets
// to adjust the keep.
Verdict KeepMultiple(const Turn& turn) {
    if (turn.Has(fourOfAKind) && turn.AnyFree({fourOfAKind, yatzy})) {
        const AIResult keep = turn.KeepCombination(fourOfAKind);
        return turn.Filled(yatzy) ? WithHighDiceIfAllCount(turn, keep) : keep;
    }
    if (turn.Has(threeOfAKind) && turn.AnyFree({threeOfAKind, fourOfAKind, yatzy})) {
        const AIResult keep = turn.KeepCombination(threeOfAKind);
        return turn.AllFilled({fourOfAKind, yatzy}) ? WithHighDiceIfAllCount(turn, keep) : keep;
    }
    return std::nullopt;
}

bool TwoPairsAreOfUse(const Turn& turn) {
    return turn.Has(twoPair) && turn.AnyFree({twoPair, fullHouse});
}

// Call this after TwoPairsAreOfUse has said yes: when two pairs is filled, the full house is taken
// as the goal without a check that it is free.
AIResult KeepTwoPairs(const Turn& turn) {
    return turn.KeepCombination(twoPair, turn.Free(twoPair) ? twoPair : fullHouse);
}

bool PairIsOfUse(const Turn& turn) {
    return turn.Has(pair) && turn.AnyFree({pair, twoPair, threeOfAKind, fourOfAKind, yatzy});
}

// The two lists of dice are separate, so emptying NotKeptDice leaves KeepTheseDice, which
// throw3plus counts, as it was.
AIResult KeepAsLastResort(const Turn& turn) {
    AIResult keep = KeepHighestFace(turn);
    keep.NotKeptDice.clear();
    return keep;
}

}  // namespace

AIResult getValuesToKeep(const Turn& turn) {
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (doWeHaveSmallStraight(turn))
        return turn.Register(smallStraight);
    if (const Verdict verdict = KeepMultiple(turn))
        return *verdict;
    // Two pairs are asked about twice. With few rows left they go before a straight; otherwise the
    // straight gets its chance first and the pairs then need 15 points.
    if (TwoPairsAreOfUse(turn) && turn.fewLeft(4))
        return KeepTwoPairs(turn);
    if (const Verdict verdict = KeepForStraight(turn, prospects))
        return *verdict;
    if (TwoPairsAreOfUse(turn) && turn.Score(twoPair) >= 15)
        return KeepTwoPairs(turn);
    // After the second roll any pair will do. Otherwise, by Yatzy's usual count, two 2s make 4 and
    // are dropped, while two 3s make 6 and are kept.
    if (PairIsOfUse(turn) && (turn.Roll() == 2 || turn.Score(pair) >= 5))
        return turn.KeepCombination(pair);
    if (turn.ChanceIsLastLowerRow())
        return KeepForChance(turn);
    return KeepAsLastResort(turn);
}

AIResult throw3plus(const Turn& turn) {
    // The list is the order of preference. Chance is left out because it takes any roll and would
    // hide the choice made below.
    for (const Row row : {fullHouse, largeStraight, smallStraight, fourOfAKind, threeOfAKind, twoPair, pair}) {
        if (turn.CanRegister(row))
            return turn.Register(row);
    }

    const AIResult keep = turn.HoldsSavedRoll() ? getValuesToKeep(turn) : AIResult();
    // Built before it is known that chance is free, so use it only behind a test that proves it,
    // as the returns below do.
    const AIResult takeChance = WithDiceOf(keep, turn.Register(chance));
    // With chance as the last lower row, a saved roll is spent while at least one die would be
    // thrown again. If all five are kept, chance is taken.
    if (turn.ChanceIsLastLowerRow())
        return turn.HoldsSavedRoll() && keep.KeepTheseDice.size() <= 4 ? keep : takeChance;
    if (keep.KeepTheseDice.size() >= 2)
        return keep;
    if (turn.Free(chance) && turn.Score(chance) >= 18)
        return takeChance;
    // A roll of 16 fails the test for 18 and is entered here if few rows are left; otherwise a row
    // is scratched.
    if (turn.Free(chance) && turn.Score(chance) >= 15 && turn.fewLeft(3))
        return takeChance;
    return Nolla::NollaNere(turn);
}

}  // namespace Yatzy_AI::Yatzy2::TargetLowerSection
