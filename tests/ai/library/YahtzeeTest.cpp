/*
 * Pins the computer player's decisions in Yahtzee, from jokers and straights to the balance
 * between bonus and lower rows. Situations are built from an empty column and compared as text by
 * ExpectDecisions. The expected strings carry no rule label, so the result must have none, and
 * kept dice must be listed in the order the player returns them.
 */
#include "ai/library/Situation.h"

// A further Yahtzee adds 100 to a row that already scored, so 50 becomes 150, and the same dice
// fill a second row. A scratched yatzy row earns no extra, and the dice are just placed elsewhere.
// Holding(yatzy, 0) follows OnlyFree, which would otherwise put 50 there. With no fixed full house
// score the dice count: 5 x 3 = 15.
TEST(YahtzeePlayer, AddsAFurtherYahtzeeToItsRowAndPlacesItAsAJoker) {
    const std::vector five3s = {3, 3, 3, 3, 3};
    ExpectDecisions({
        {InYahtzee(1, five3s), Registers(yatzy, 50)},
        {InYahtzee(1, five3s).With(&Bridge::AddDiceToYatzy, true), Registers(yatzy, 65)},
        {InYahtzee(2, five3s).Holding(yatzy, 50), Registers(yatzy, 150) + Registers(threes, 15)},
        {InYahtzee(3, five3s).Holding(yatzy, 150).Filled({threes, largeStraight}),
         Registers(yatzy, 250) + Registers(smallStraight, 30)},
        {InYahtzee(3, five3s).OnlyFree({threeOfAKind, chance}).CountingAllDice(false),
         Registers(yatzy, 150) + Registers(threeOfAKind, 9)},
        {InYahtzee(3, five3s).OnlyFree({twos, sixes}), Registers(yatzy, 150) + Registers(twos, 0)},
        {InYahtzee(1, five3s).Holding(yatzy, 0), Registers(threes, 15)},
        {InYahtzee(1, five3s).OnlyFree({fullHouse, chance}).Holding(yatzy, 0), Registers(fullHouse, 25)},
        {InYahtzee(1, five3s).OnlyFree({fullHouse}).Holding(yatzy, 0).With(&Bridge::FullHouseScore, 0),
         Registers(fullHouse, 15)},
    });
}

// The same dice 1, 2, 3, 4, 6 show how the aim shifts. The first roll keeps 1 to 4 for the small
// straight and the second keeps them for the large one. With the small straight filled, 2, 3, 4, 6
// is kept instead. Duplicates are dropped: 1, 1, 3, 4, 6 keeps 3, 4, 6.
TEST(YahtzeePlayer, BuildsOnAnyRun) {
    ExpectDecisions({
        {InYahtzee(1, {1, 2, 3, 4, 5}), Registers(largeStraight, 40)},
        {InYahtzee(1, {1, 2, 3, 4, 6}), Keeps({1, 2, 3, 4}, smallStraight)},
        {InYahtzee(2, {1, 2, 3, 4, 6}), Keeps({1, 2, 3, 4}, largeStraight)},
        {InYahtzee(1, {1, 2, 3, 4, 6}).Filled({smallStraight}), Keeps({2, 3, 4, 6}, largeStraight)},
        {InYahtzee(1, {1, 3, 4, 5, 6}).Filled({largeStraight}), Registers(smallStraight, 30)},
        {InYahtzee(1, {2, 3, 4, 4, 6}).Filled({fours, largeStraight}), Keeps({2, 3, 4}, smallStraight)},
        {InYahtzee(1, {1, 1, 5, 6, 6}).OnlyFree({smallStraight}), Keeps({5, 6}, smallStraight)},
        {InYahtzee(1, {1, 1, 2, 2, 5}).OnlyFree({largeStraight}), Keeps({2, 5}, largeStraight)},
        {InYahtzee(1, {1, 1, 3, 4, 6}).OnlyFree({largeStraight, chance}), Keeps({3, 4, 6}, largeStraight)},
    });
}

// Filled rows change how much of a group is kept. Four fours with fours and fourOfAKind taken are
// cut to three while the full house is free, and kept whole once it is filled. Three threes with
// two sixes are broken up on the first roll but registered as a full house on the second.
TEST(YahtzeePlayer, KeepsGroupsWhileTheUpperSectionIsOpen) {
    ExpectDecisions({
        {InYahtzee(1, {3, 3, 3, 6, 6}), Keeps({3, 3, 3}, threes)},
        {InYahtzee(2, {3, 3, 3, 6, 6}), Registers(fullHouse, 25)},
        {InYahtzee(1, {5, 5, 5, 2, 3}).Filled({fives}), Keeps({5, 5, 5}, fullHouse)},
        {InYahtzee(1, {5, 5, 5, 2, 3}).Filled({fives, fullHouse}), Keeps({5, 5, 5}, threeOfAKind)},
        {InYahtzee(1, {6, 6, 4, 4, 1}).Filled({ones, twos, threes}).Holding(fives, 20), Keeps({4, 4}, fours)},
        {InYahtzee(1, {4, 4, 4, 4, 2}).Filled({fours, fourOfAKind}), Keeps({4, 4, 4}, fullHouse)},
        {InYahtzee(1, {4, 4, 4, 4, 2}).Filled({fours, fourOfAKind, fullHouse}), Keeps({4, 4, 4, 4}, fourOfAKind)},
        {InYahtzee(1, {2, 2, 5, 5, 1}).Filled({twos, fives, fullHouse}), Keeps({5, 5}, pair)},
        {InYahtzee(2, {1, 1, 2, 3, 6}).OnlyFree({ones, fullHouse, chance}), Keeps({}, None)},
        {InYahtzee(1, {6, 6, 6, 5, 2}).Filled({sixes, fourOfAKind, yatzy}), Keeps({6, 6, 6, 5}, threeOfAKind)},
        {InYahtzee(2, {6, 6, 6, 5, 2}).Filled({sixes, fourOfAKind}), Keeps({6, 6, 6}, threeOfAKind)},
    });
}

// With all dice counting, four fours and a 2 make 18. Three fives go to fives for 15 when sixes
// was scratched, but to threeOfAKind for 20 when fives is filled. Sixes at 24 is 6 above par,
// which leaves room for two ones, 1 short of their par of 3. A saved roll is spent on a straight
// when sixes is filled; with sixes free, chance takes the 21.
TEST(YahtzeePlayer, WeighsTheLastRollAgainstTheBonus) {
    ExpectDecisions({
        {InYahtzee(3, {2, 3, 4, 5, 6}).OnlyFree({ones, largeStraight}).Holding(sixes, 24), Registers(ones, 0)},
        {InYahtzee(3, {4, 4, 4, 4, 2}).Filled({fours}), Registers(fourOfAKind, 18)},
        {InYahtzee(3, {4, 4, 4, 4, 2}).Filled({fours, fourOfAKind}), Registers(threeOfAKind, 18)},
        {InYahtzee(3, {5, 5, 5, 2, 3}).Holding(sixes, 0), Registers(fives, 15)},
        {InYahtzee(3, {5, 5, 5, 2, 3}).Holding(fives, 10), Registers(threeOfAKind, 20)},
        {InYahtzee(3, {1, 1, 2, 4, 6}).OnlyFree({ones, twos, chance}).Holding(sixes, 24), Registers(ones, 2)},
        {InYahtzee(3, {6, 6, 5, 5, 2}), Registers(chance, 24)},
        {InYahtzee(3, {2, 3, 4, 6, 6}).Filled({sixes}).SavedRoll(), Keeps({2, 3, 4, 6}, largeStraight)},
        {InYahtzee(3, {2, 3, 4, 6, 6}).SavedRoll(), Registers(chance, 21)},
        {InYahtzee(3, {1, 1, 2, 2, 5}).OnlyFree({threes, sixes}).Holding(fives, 0), Registers(threes, 0)},
        {InYahtzee(3, {1, 1, 2, 2, 6}).OnlyFree({fives, fullHouse, chance}), Registers(fullHouse, 0)},
        {InYahtzee(3, {1, 1, 2, 2, 6}).OnlyFree({fives, chance}), Registers(chance, 12)},
    });
}

// The aim names the group being kept and need not be a free row: four fives are kept for
// fourOfAKind although yatzy alone is free. Three twos with 5 and 6 score 6 + 11 = 17 on the last
// roll, but are rolled on when a roll is saved. A poor throw scratches the full house while a
// small straight is also free; without that row, chance takes the 15.
TEST(YahtzeePlayer, PlaysForTheLowerSectionOnceTheUpperIsFull) {
    ExpectDecisions({
        {InYahtzee(1, {5, 5, 5, 5, 2}).OnlyFree({yatzy}), Keeps({5, 5, 5, 5}, fourOfAKind)},
        {InYahtzee(2, {5, 5, 5, 6, 2}).OnlyFree({threeOfAKind}), Keeps({5, 5, 5}, threeOfAKind)},
        {InYahtzee(2, {3, 3, 2, 2, 6}).UpperFilled(), Keeps({2, 2, 3, 3}, fullHouse)},
        {InYahtzee(1, {6, 5, 3, 2, 1}).OnlyFree({chance}), Keeps({6, 5}, chance)},
        {InYahtzee(3, {2, 2, 2, 5, 6}).UpperFilled(), Registers(threeOfAKind, 17)},
        {InYahtzee(3, {2, 2, 2, 5, 6}).UpperFilled().SavedRoll(), Keeps({2, 2, 2}, threeOfAKind)},
        {InYahtzee(3, {1, 1, 2, 5, 6}).OnlyFree({chance, fullHouse, smallStraight}), Registers(fullHouse, 0)},
        {InYahtzee(3, {1, 1, 2, 5, 6}).OnlyFree({chance, fullHouse}), Registers(chance, 15)},
    });
}
