/*
 * Pins the computer player's decisions in Maxi Yatzy as tables of situations and expected answers.
 * Each situation starts from an empty column, is narrowed by filling rows or switching rules, and
 * is evaluated by ExpectDecisions. The comparison covers the dice, row, score and rule label, so a
 * case written without a label expects an empty one.
 */
#include "ai/library/Situation.h"

// Leaving one row free forces the choice, so these cases test the scoring itself. The villa is 3 x
// 2 + 3 x 5 = 21 and the tower 4 x 3 + 2 x 5 = 22. Four threes count as two pairs only with shared
// faces, which turns the three pairs from 0 into 22. Counting all dice adds the odd 1 to five
// fours, giving 21.
TEST(MaxiPlayer, ScoresByTheHouseRules) {
    ExpectDecisions({
        {InMaxi(1, {1, 2, 3, 4, 5, 6}), Registers(fullStraight, 21, "FY1.0")},
        {InMaxi(1, {4, 4, 4, 4, 4, 4}).With(&Bridge::AddDiceToYatzy, true), Registers(yatzy, 104, "FY1.1")},
        {InMaxi(3, {2, 2, 2, 5, 5, 5}).OnlyFree({fullHouse}), Registers(fullHouse, 16)},
        {InMaxi(3, {2, 2, 2, 5, 5, 5}).OnlyFree({villa}), Registers(villa, 21)},
        {InMaxi(3, {2, 2, 2, 5, 5, 5}).OnlyFree({threeOfAKind}), Registers(threeOfAKind, 15, "F2.3")},
        {InMaxi(3, {2, 2, 3, 3, 6, 6}).OnlyFree({twoPair}), Registers(twoPair, 18, "F2.8")},
        {InMaxi(3, {3, 3, 3, 3, 5, 5}).OnlyFree({tower}), Registers(tower, 22)},
        {InMaxi(3, {3, 3, 3, 3, 5, 5}).OnlyFree({threepair}), Registers(threepair, 0, "N1.0")},
        {InMaxi(3, {3, 3, 3, 3, 5, 5}).OnlyFree({threepair}).SharedFaces(), Registers(threepair, 22, "F2.7")},
        {InMaxi(3, {4, 4, 4, 4, 4, 4}).OnlyFree({villa}).SharedFaces(), Registers(villa, 24)},
        {InMaxi(3, {4, 4, 4, 4, 4, 1}).OnlyFree({fiveOfAKind}).CountingAllDice(), Registers(fiveOfAKind, 21, "F2.1")},
    });
}

// Pairs of cases show when a finished combination is still rolled on. A run from 2 to 6 is kept
// while the full straight is free, but scores 20 at once when that row is filled. Likewise four
// fives are rolled on until fiveOfAKind and tower are both taken.
TEST(MaxiPlayer, RollsTheSpareDieWhileACombinationCanGrow) {
    ExpectDecisions({
        {InMaxi(1, {2, 3, 4, 5, 6, 6}), Keeps({2, 3, 4, 5, 6}, largeStraight, "K1.1")},
        {InMaxi(1, {2, 3, 4, 5, 6, 6}).Filled({fullStraight}), Registers(largeStraight, 20, "K1.1")},
        {InMaxi(1, {6, 6, 6, 5, 5, 1}), Keeps({6, 6, 6, 5, 5}, fullHouse, "K2.4a")},
        {InMaxi(2, {3, 3, 3, 5, 5, 1}).Filled({villa, tower, threes}), Registers(fullHouse, 19, "K2.3c")},
        {InMaxi(1, {5, 5, 5, 5, 1, 2}).Filled({fives}), Keeps({5, 5, 5, 5}, fourOfAKind, "K2.2")},
        {InMaxi(1, {5, 5, 5, 5, 1, 2}).Filled({fives, fiveOfAKind, tower}), Registers(fourOfAKind, 20, "K2.2")},
        {InMaxi(1, {5, 5, 5, 4, 4, 1}).Filled({fives, fullHouse}), Keeps({5, 5, 5, 4, 4}, villa, "K3.1a")},
    });
}

// With all rows free, the first roll gives up the villa and keeps the fours; on the second the
// same dice are registered for 12 + 15 = 27. With few rows left, even 6 + 9 = 15 is taken on the
// first roll.
TEST(MaxiPlayer, SettlesForASmallerVillaAsRollsAndRowsRunOut) {
    ExpectDecisions({
        {InMaxi(1, {4, 4, 4, 5, 5, 5}), Keeps({4, 4, 4}, fours, "K3.1")},
        {InMaxi(2, {4, 4, 4, 5, 5, 5}), Registers(villa, 27)},
        {InMaxi(1, {2, 2, 2, 3, 3, 3}).OnlyFree({villa, chance, pair}), Registers(villa, 15)},
    });
}

// Having counted all dice, the player also keeps a five beside three sixes, but only after the
// second roll; after the first, the five is rolled again. With yatzy alone free, a pair of fours
// is worth keeping and a pair of threes is not.
TEST(MaxiPlayer, KeepsTheBestStart) {
    const auto sixesThatCannotGrow = [](int roll) {
        return InMaxi(roll, {6, 6, 6, 5, 1, 2}).OnlyFree({threeOfAKind}).CountingAllDice();
    };
    ExpectDecisions({
        {InMaxi(1, {3, 3, 3, 3, 1, 2}), Keeps({3, 3, 3, 3}, threes, "K1.3")},
        {InMaxi(2, {5, 5, 6, 6, 2, 2}), Registers(threepair, 26, "K1.4")},
        {InMaxi(1, {2, 2, 2, 5, 5, 5}).Holding(threes, 15), Keeps({2, 2, 2}, twos, "K3.1")},
        {sixesThatCannotGrow(1), Keeps({6, 6, 6}, threeOfAKind, "K2.5")},
        {sixesThatCannotGrow(2), Keeps({6, 6, 6, 5}, threeOfAKind, "K2.5")},
        {InMaxi(1, {1, 2, 4, 5, 5, 6}).OnlyFree({smallStraight}), Keeps({1, 2, 4, 5}, smallStraight, "K3.10")},
        {InMaxi(1, {2, 2, 2, 2, 1, 3}).OnlyFree({fourOfAKind}), Keeps({2, 2, 2, 2}, fourOfAKind, "K3.13")},
        {InMaxi(1, {4, 4, 1, 2, 3, 6}).OnlyFree({yatzy}), Keeps({4, 4}, pair, "K3.16")},
        {InMaxi(1, {3, 3, 1, 2, 4, 6}).OnlyFree({yatzy}), Keeps({}, None)},
        {InMaxi(1, {4, 4, 1, 2, 3, 6}).OnlyFree({yatzy, fives}), Keeps({}, None, "K3.21")},
    });
}

// The score held in sixes steers these cases, with par at 24. At 30 the surplus of 6 lets two ones
// be written although they are 2 short of their par of 4. At 18 the column is 6 behind, and four
// fours go to threeOfAKind for 12 instead of fours for 16.
TEST(MaxiPlayer, WeighsTheLastRollAgainstTheBonus) {
    ExpectDecisions({
        {InMaxi(3, {5, 5, 5, 5, 5, 1}).OnlyFree({fives, fiveOfAKind}), Registers(fives, 25, "F1.1")},
        {InMaxi(3, {4, 4, 4, 4, 1, 2}), Registers(fours, 16, "F1.10")},
        {InMaxi(3, {4, 4, 4, 4, 1, 2}).Holding(sixes, 30), Registers(fours, 16, "F1.5")},
        {InMaxi(3, {4, 4, 4, 4, 1, 2}).Holding(sixes, 18), Registers(threeOfAKind, 12, "F1.14")},
        {InMaxi(3, {1, 1, 2, 3, 4, 6}).Holding(sixes, 30), Registers(ones, 2, "F1.9")},
        {InMaxi(3, {1, 1, 2, 2, 3, 4}).OnlyFree({chance}), Registers(chance, 13, "F3.6")},
        {InMaxi(3, {1, 1, 2, 2, 3, 4}).OnlyFree({threes, sixes}), Registers(threes, 3, "F3.9")},
        {InMaxi(3, {1, 1, 2, 3, 4, 6}).OnlyFree({threepair, pair}), Registers(threepair, 0, "N1.0")},
        {InMaxi(3, {1, 1, 2, 3, 4, 6}).OnlyFree({}), Registers(None, 0, "F3.11")},
    });
}

// Three fours on the third roll are kept for another try when a roll is saved. The last case has
// no such group, so a 0 is entered even though a saved roll is available.
TEST(MaxiPlayer, SpendsASavedRollBeforeScratching) {
    ExpectDecisions({
        {InMaxi(3, {4, 4, 4, 1, 2, 6}).OnlyFree({fours, pair}), Registers(pair, 0, "N1.0")},
        {InMaxi(3, {4, 4, 4, 1, 2, 6}).OnlyFree({fours, pair}).SavedRoll(), Keeps({4, 4, 4}, fours, "T1.1")},
        {InMaxi(4, {2, 2, 2, 2, 2, 6}).OnlyFree({yatzy}).SavedRoll(), Keeps({2, 2, 2, 2}, fourOfAKind, "T1.6")},
        {InMaxi(3, {1, 1, 2, 3, 4, 6}).OnlyFree({fives, pair}).SavedRoll(), Registers(pair, 0, "N1.0")},
    });
}
