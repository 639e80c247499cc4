/*
 * Plays whole games with fixed seeds, once to pin the point totals and once to look for illegal
 * moves under varied rules.
 */
#include "ai/library/Solitaire.h"

#include <gtest/gtest.h>

using namespace Yatzy_AI;

// These totals move with almost any rule. Change them only on purpose, and check the means with `./dev bench player`.
TEST(Solitaire, ScoresThePinnedTotals) {
    // Over 500 games the totals mean about 228, 241 and 376 points a game.
    constexpr int games = 500;
    EXPECT_EQ(Solitaire(NewYatzyGame(), 1).Play(games).Points, 113'946);
    EXPECT_EQ(Solitaire(NewYahtzeeGame(), 1).Play(games).Points, 120'583);
    EXPECT_EQ(Solitaire(NewMaxiGame(), 1).Play(games).Points, 188'121);
}

TEST(Solitaire, MakesNoIllegalMoveUnderAnyHouseRules) {
    for (Bridge rules : {NewYatzyGame(), NewYahtzeeGame(), NewMaxiGame()}) {
        // Five bits give 32 combinations, and the number is also the seed. For example, 20 = 16 +
        // 4 sets the full house to 25 and allows saved rolls.
        for (unsigned switches = 0; switches < 32; ++switches) {
            rules.DuplicatePairsAllowed = switches & 1;
            rules.CountAllDiceInMultiples = switches & 2;
            rules.SavedRollsAllowed = switches & 4;
            rules.AddDiceToYatzy = switches & 8;
            rules.FullHouseScore = switches & 16 ? 25 : 0;
            EXPECT_EQ(Solitaire(rules, switches).Play(10).IllegalMoves, 0)
                << rules.ScoreItems.size() << " rows, switches " << switches;
        }
    }
}
