/*
 * Plays a whole game of two players for each game type and compares both totals with sums worked
 * out by hand. The first player enters each row through the popup as the choice tables say, the
 * second holds the cell, and they take turns row by row until the sheet is full. Games ties each
 * type to its table and its expected totals, so a change to the scoring or to a table means
 * working out the sums again.
 */
#include <gmock/gmock.h>

#include <map>

#include "game/sheet/RowNames.h"
#include "pad/Entry.h"

using enum eCellType;

namespace {

using Choices = std::map<eCellType, QStringList>;

// Inserting into a map leaves existing keys alone, so `choices` wins over `others`: Yahtzee keeps
// its "sum 17" for Triplet and drops the "left strip 4" of Yatzy.
Choices With(Choices choices, const Choices& others) {
    choices.insert(others.begin(), others.end());
    return choices;
}

// Upper rows 60, lower rows 155.
const Choices YatzyChoices{
    {Ones, {"left strip 2"}},                        // 2
    {Twos, {"left strip 3"}},                        // 6
    {Threes, {"left strip 4"}},                      // 12
    {Fourths, {"left strip 3"}},                     // 12
    {Fifths, {"left strip 2"}},                      // 10
    {Sixes, {"left strip 3"}},                       // 18
    {Pair, {"left strip 5"}},                        // 10
    {TwoPairs, {"left strip 5", "right strip 3"}},   // 16
    {Triplet, {"left strip 4"}},                     // 12
    {Quadruplet, {"left strip 2"}},                  // 8
    {SmallStrike, {"left strip 1"}},                 // 15, in Yahtzee 30
    {LargeStrike, {"zero"}},                         // 0
    {FullHouse, {"right strip 6", "left strip 3"}},  // 21
    {Chance, {"sum 23"}},                            // 23
    {Yatzy, {"yatzy"}},                              // 50, in Maxi Yatzy 100
};

// Upper rows 60, lower rows 17 + 24 + 25 + 30 + 0 + 50 + 23 = 169.
const Choices YahtzeeChoices =
    With({{Triplet, {"sum 17"}}, {Quadruplet, {"sum 24"}}, {FullHouse, {"left strip 1"}}}, YatzyChoices);

// Upper rows 64, lower rows 314.
const Choices MaxiChoices = With(
    {
        {Ones, {"left strip 6"}},                                           // 6
        {ThreePairs, {"left strip 1", "middle strip 4", "right strip 6"}},  // 22
        {FiveOfAKind, {"left strip 3"}},                                    // 15
        {FullStrike, {"left strip 1"}},                                     // 21
        {Villa, {"left strip 4", "right strip 2"}},                         // 18
        {Tower, {"left strip 4", "right strip 2"}},                         // 20
        {Chance, {"sum 36"}},                                               // 36
    },
    YatzyChoices);

/// One player picks the choices above in the popup. The other holds every cell, which gives exactly the bonus limit
/// and the best of each lower row.
struct Game {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    eGameType type;
    const Choices* choices;
    // Written as upper rows, bonus if reached, and lower rows: 60 misses the limit of 63 in Yatzy
    // but passes the 42 of YatzyForced, which adds 50. A sheet multiplies one column by 12, so 215
    // becomes 2580.
    int pickersTotal;
    int holdersTotal;
};

// The picker reaches only the lower bonus limits of forced order. A sheet counts 1 + 1 + 2 + 2 + 3 + 3 columns.
const Game Games[]{
    {"Yatzy", eGameType::Yatzy, &YatzyChoices, 60 + 155, 63 + 50 + 219},
    {"YatzyForced", eGameType::YatzyForced, &YatzyChoices, 60 + 50 + 155, 42 + 50 + 219},
    {"YatzySheet", eGameType::YatzySheet, &YatzyChoices, 12 * 215, 12 * 332},
    {"Yahtzee", eGameType::Yahtzee, &YahtzeeChoices, 60 + 169, 63 + 50 + 235},
    {"YahtzeeForced", eGameType::YahtzeeForced, &YahtzeeChoices, 60 + 50 + 169, 42 + 50 + 235},
    {"YahtzeeSheet", eGameType::YahtzeeSheet, &YahtzeeChoices, 12 * 229, 12 * 348},
    {"Maxi", eGameType::Maxi, &MaxiChoices, 64 + 314, 84 + 100 + 423},
    {"MaxiForced", eGameType::MaxiForced, &MaxiChoices, 64 + 100 + 314, 63 + 100 + 423},
    {"MaxiSheet", eGameType::MaxiSheet, &MaxiChoices, 12 * 378, 12 * 607},
};

using WholeGame = testing::TestWithParam<Game>;

}  // namespace

TEST_P(WholeGame, EndsWithTheTotalsWorkedOutByHand) {
    const Game& game = GetParam();
    const bool isSheet = IsSheet(game.type);
    Pad pad(game.type, 2);

    for (int column = 0; column < (isSheet ? 6 : 1); ++column) {
        for (const eCellType row : RowOrder()) {
            // Sums and the like take no entry and have no choice in the tables, where at() would
            // throw for them.
            if (!FindRow(row)->IsRegistrable())
                continue;
            Enter(pad, column, row, game.choices->at(row));
            // The turn has to have passed before the second player holds a cell, or the entry
            // would go to the wrong player.
            ASSERT_EQ(pad.ActivePlayer(), 1) << GetThrowName(row).toStdString();
            ASSERT_FALSE(pad.Game().WinnerInfoDisplayed);
            // On a sheet both players use the same column number, each on their own sheet;
            // otherwise the second player's column is 1.
            pad.Hold(isSheet ? column : 1, row);
        }
    }

    const eCellType total = isSheet ? SheetSummary : TotalSummary;
    // A text that is no number reads as 0, which matches none of the totals, so an empty cell
    // fails too.
    EXPECT_EQ(pad.Reads(0, total).toInt(), game.pickersTotal);
    EXPECT_EQ(pad.Reads(1, total).toInt(), game.holdersTotal);
    EXPECT_TRUE(pad.Game().WinnerInfoDisplayed);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, WholeGame, testing::ValuesIn(Games),
                         [](const auto& info) { return info.param.name; });
