/*
 * Checks which move the yatzy player chooses for given dice, throw count and free rows. Each table
 * entry pairs a situation, built by chaining calls onto InYatzy, with the one decision expected of
 * it: Registers with a row and its score, or Keeps with the dice held and the row aimed at. The
 * first number given to InYatzy acts as the throws made: where it is 3 and no SavedRoll is added,
 * the expected answer is a registration.
 */
#include "ai/library/Situation.h"

// Rule switches change the score of the same dice. Five fours give 50 + 4 * 5 = 70 once
// AddDiceToYatzy is on, and CountingAllDice makes three threes worth 13, the sum of the five dice,
// yet leaves a pair at 3 + 3 = 6. Equal dice pass for two pairs or a full house only with
// SharedFaces and score 0 without it.
TEST(YatzyPlayer, ScoresByTheHouseRules) {
    ExpectDecisions({
        {InYatzy(1, {6, 6, 6, 6, 6}), Registers(yatzy, 50)},
        {InYatzy(2, {4, 4, 4, 4, 4}).With(&Bridge::AddDiceToYatzy, true), Registers(yatzy, 70)},
        {InYatzy(3, {2, 2, 3, 3, 3}).OnlyFree({fullHouse}), Registers(fullHouse, 13)},
        {InYatzy(1, {2, 2, 3, 3, 3}).UpperFilled().With(&Bridge::FullHouseScore, 25), Registers(fullHouse, 25)},
        {InYatzy(3, {2, 2, 3, 3, 3}).OnlyFree({threeOfAKind}).CountingAllDice(), Registers(threeOfAKind, 13)},
        {InYatzy(3, {2, 2, 3, 3, 3}).OnlyFree({pair}).CountingAllDice(), Registers(pair, 6)},
        {InYatzy(3, {4, 4, 4, 4, 2}).OnlyFree({twoPair}), Registers(twoPair, 0)},
        {InYatzy(3, {4, 4, 4, 4, 2}).OnlyFree({twoPair}).SharedFaces(), Registers(twoPair, 16)},
        {InYatzy(3, {5, 5, 5, 5, 5}).OnlyFree({fullHouse}), Registers(fullHouse, 0)},
        {InYatzy(3, {5, 5, 5, 5, 5}).OnlyFree({fullHouse}).SharedFaces(), Registers(fullHouse, 25)},
    });
}

// With sixes free, 6, 6, 6, 3, 3 is broken up for the sixes; with sixes filled it is registered as
// a full house of 24. What is already held counts too: 16 in fours turns the choice between two
// low pairs from the fives to the threes.
TEST(YatzyPlayer, PutsTheUpperSectionFirstWhenKeeping) {
    ExpectDecisions({
        {InYatzy(1, {2, 3, 4, 5, 6}), Registers(largeStraight, 20)},
        {InYatzy(1, {6, 6, 6, 3, 3}), Keeps({6, 6, 6}, sixes)},
        {InYatzy(1, {6, 6, 6, 3, 3}).Filled({sixes}), Registers(fullHouse, 24)},
        {InYatzy(1, {2, 2, 2, 3, 3}).Filled({twos}), Registers(fullHouse, 12)},
        {InYatzy(2, {2, 2, 2, 3, 3}).Filled({twos}), Keeps({3, 3}, threes)},
        {InYatzy(1, {5, 5, 5, 5, 2}).Filled({fives}), Keeps({5, 5, 5, 5}, fourOfAKind)},
        {InYatzy(1, {5, 5, 6, 6, 1}).Filled({fives, sixes}), Keeps({5, 5, 6, 6}, fullHouse)},
        {InYatzy(1, {5, 5, 6, 6, 1}).Filled({fives, sixes, fullHouse}), Registers(twoPair, 22)},
        {InYatzy(1, {3, 3, 5, 5, 1}), Keeps({5, 5}, fives)},
        {InYatzy(1, {3, 3, 5, 5, 1}).Holding(fours, 16), Keeps({3, 3}, threes)},
        {InYatzy(1, {2, 3, 4, 4, 6}).Filled({fours}), Keeps({2, 3, 4, 6}, largeStraight)},
        {InYatzy(1, {1, 2, 4, 4, 6}).Holding(fours, 16), Keeps({2}, twos)},
        {InYatzy(2, {1, 2, 4, 4, 6}).Holding(fours, 16), Keeps({4, 4}, pair)},
        {InYatzy(2, {2, 2, 3, 4, 6}).OnlyFree({ones, chance}), Keeps({}, None)},
    });
}

// The spare 5 beside four sixes is kept only when it adds to the score and yatzy is already
// filled. While yatzy is free, the fifth die is thrown again for it.
TEST(YatzyPlayer, AddsHighDiceToAMultipleThatCannotGrow) {
    ExpectDecisions({
        {InYatzy(2, {6, 6, 6, 6, 5}).Filled({sixes, yatzy}).CountingAllDice(), Keeps({6, 6, 6, 6, 5}, fourOfAKind)},
        {InYatzy(2, {6, 6, 6, 6, 5}).Filled({sixes}).CountingAllDice(), Keeps({6, 6, 6, 6}, fourOfAKind)},
        {InYatzy(2, {6, 6, 6, 6, 5}).Filled({sixes, yatzy}), Keeps({6, 6, 6, 6}, fourOfAKind)},
        {InYatzy(2, {6, 6, 6, 5, 1}).Filled({sixes, fourOfAKind}).CountingAllDice(), Keeps({6, 6, 6, 5}, threeOfAKind)},
        {InYatzy(1, {3, 3, 3, 6, 1}).OnlyFree({threeOfAKind}).CountingAllDice(), Keeps({3, 3, 3, 6}, threeOfAKind)},
    });
}

// Two sixes lose to two pairs, 12 against 16, while three sixes go into the sixes. A poor chance
// of 1 + 1 + 2 + 2 + 6 = 12 is spared by a 0 in the full house.
TEST(YatzyPlayer, WeighsTheLastRollAgainstTheBonus) {
    ExpectDecisions({
        {InYatzy(3, {6, 6, 6, 2, 1}).OnlyFree({sixes, threeOfAKind}), Registers(sixes, 18)},
        {InYatzy(3, {6, 6, 2, 2, 1}).OnlyFree({sixes, twoPair}), Registers(twoPair, 16)},
        {InYatzy(3, {6, 6, 2, 2, 1}).OnlyFree({sixes}), Registers(sixes, 12)},
        {InYatzy(3, {5, 5, 5, 5, 1}).Filled({fives}), Registers(fourOfAKind, 20)},
        {InYatzy(0, {5, 5, 5, 5, 1}), Registers(fives, 20)},
        {InYatzy(3, {1, 1, 2, 4, 6}).Holding(fives, 20), Registers(ones, 2)},
        {InYatzy(3, {1, 2, 3, 4, 6}).OnlyFree({fives, sixes, chance, yatzy}), Registers(chance, 16)},
        {InYatzy(3, {1, 1, 2, 2, 6}).OnlyFree({fives, sixes, chance, yatzy, fullHouse}), Registers(fullHouse, 0)},
        {InYatzy(3, {1, 1, 2, 2, 5}).OnlyFree({threes, fours}).Holding(sixes, 0), Registers(threes, 0)},
    });
}

// A saved throw is spent on a chance of 5 + 5 + 6 + 1 + 2 = 19 but not on one of 28.
TEST(YatzyPlayer, SpendsASavedRollOnlyOnAGoodStart) {
    ExpectDecisions({
        {InYatzy(3, {2, 3, 4, 6, 6}).OnlyFree({ones, largeStraight}).SavedRoll(), Keeps({2, 3, 4, 6}, largeStraight)},
        {InYatzy(3, {2, 3, 4, 6, 6}).OnlyFree({sixes, largeStraight}).SavedRoll(), Registers(largeStraight, 0)},
        {InYatzy(3, {5, 5, 6, 1, 2}).OnlyFree({chance}).SavedRoll(), Keeps({5, 5, 6}, chance)},
        {InYatzy(3, {5, 5, 6, 6, 6}).OnlyFree({chance}).SavedRoll(), Registers(chance, 28)},
        {InYatzy(4, {4, 4, 6, 1, 2}).OnlyFree({yatzy}).SavedRoll(), Keeps({4, 4}, pair)},
    });
}

// The row named in Keeps is an aim and need not be free: with only yatzy left, four fours are
// still kept under fourOfAKind.
TEST(YatzyPlayer, PlaysForTheLowerSectionOnceTheUpperIsFull) {
    ExpectDecisions({
        {InYatzy(1, {3, 3, 6, 6, 6}).UpperFilled(), Registers(fullHouse, 24)},
        {InYatzy(1, {2, 2, 2, 3, 3}).UpperFilled(), Keeps({2, 2, 2}, threeOfAKind)},
        {InYatzy(1, {4, 4, 4, 4, 2}).OnlyFree({yatzy}), Keeps({4, 4, 4, 4}, fourOfAKind)},
        {InYatzy(1, {2, 2, 5, 5, 6}).UpperFilled(), Keeps({5, 5}, pair)},
        {InYatzy(1, {2, 2, 5, 5, 6}).OnlyFree({fullHouse, yatzy}), Keeps({2, 2, 5, 5}, fullHouse)},
        {InYatzy(1, {1, 1, 3, 4, 6}).UpperFilled(), Keeps({6}, sixes)},
        {InYatzy(2, {1, 1, 3, 4, 6}).UpperFilled(), Keeps({1, 1}, pair)},
        {InYatzy(1, {1, 2, 2, 5, 6}).OnlyFree({chance, largeStraight}), Keeps({2, 5, 6}, largeStraight)},
        {InYatzy(2, {6, 5, 1, 2, 5}).OnlyFree({chance}), Keeps({6, 5, 5}, chance)},
        {InYatzy(3, {3, 3, 3, 5, 5}).UpperFilled(), Registers(fullHouse, 19)},
        {InYatzy(3, {1, 2, 3, 4, 6}).OnlyFree({chance, yatzy}), Registers(chance, 16)},
        {InYatzy(3, {1, 1, 2, 2, 6}).OnlyFree({chance, yatzy}), Registers(yatzy, 0)},
    });
}
