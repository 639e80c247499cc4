/*
 * Compares the scoring code with a second, deliberately simple calculation of the same rules, for
 * every possible throw. AllThrows supplies the sorted throws, Referee scores them by trying out
 * orders of the dice, and GetThrowResult is given the same dice and settings. GetThrowResult keeps
 * the throw and the suggestion level in static state, so Init must come before GetValue or
 * GetSuggestion, and again after the rules change. The later tests cover unreadable dice and which
 * rows are suggested at each level.
 */
#include <algorithm>
#include <numeric>
#include <set>
#include <string_view>

#include "rules/Rows.h"
#include "rules/RulesFixture.h"
#include "rules/scoring/GetThrowResult.h"

namespace {

using enum eCellType;
using Dice = std::vector<int>;

// Builds each throw from a shorter one by adding a face no lower than its last, so each
// combination appears once and in ascending order. Two dice give 21 throws, not 36; five give 252
// and six give 462.
std::vector<Dice> AllThrows(int count) {
    if (count == 0)
        return {Dice{}};
    std::vector<Dice> throws;
    for (const Dice& fewer : AllThrows(count - 1)) {
        for (int face = fewer.empty() ? 1 : fewer.back(); face <= 6; ++face) {
            throws.push_back(fewer);
            throws.back().push_back(face);
        }
    }
    return throws;
}

/// The rules as a player would apply them: lay the dice out in every order and see whether they spell the row.
struct Referee {
    eGameType type;
    bool house;  // house rules: a face may serve twice, a Yatzy adds its dice, the other way to score a full house
    // Must be in ascending order: Best starts its permutations from here, Has relies on sorted
    // ranges, and the Yatzy row compares just the first and last die.
    Dice dice;

    // Equal letters need equal dice, and different letters need different dice unless house rules
    // apply. So 4 4 4 4 spells "aabb" under house rules only. Dice beyond the pattern are ignored,
    // and the order must be at least as long as the pattern.
    bool Spells(const Dice& order, std::string_view pattern) const {
        for (size_t i = 0; i < pattern.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (pattern[i] == pattern[j] ? order[i] != order[j] : order[i] == order[j] && !house)
                    return false;
            }
        }
        return true;
    }

    // Adds up the dice under the pattern and keeps the highest sum: 2 2 5 5 6 gives 10 for "aa".
    // The result is 0 if no order fits or the pattern needs more dice than were thrown.
    int Best(std::string_view pattern) const {
        int best = 0;
        Dice order = dice;
        do {
            if (pattern.size() <= order.size() && Spells(order, pattern))
                best = std::max(best, std::accumulate(order.begin(), order.begin() + std::ssize(pattern), 0));
        } while (std::ranges::next_permutation(order).found);
        return best;
    }

    bool Has(const Dice& faces) const { return std::ranges::includes(dice, faces); }

    int Score(eCellType row) const {
        const int sum = std::accumulate(dice.begin(), dice.end(), 0);
        const bool yahtzee = type == eGameType::Yahtzee;
        switch (row) {
        case Pair: return Best("aa");
        case TwoPairs: return Best("aabb");
        case ThreePairs: return Best("aabbcc");
        // Yahtzee counts the whole throw once three are alike: 2 2 2 4 5 scores 15 there and 6
        // elsewhere.
        case Triplet: return yahtzee && Best("aaa") ? sum : Best("aaa");
        case Quadruplet: return yahtzee && Best("aaaa") ? sum : Best("aaaa");
        case FiveOfAKind: return Best("aaaaa");
        // Yahtzee normally pays a fixed 25 and the other types the sum of the dice; house rules
        // swap the two.
        case FullHouse: return yahtzee != house && Best("aaabb") ? 25 : Best("aaabb");
        case Villa: return Best("aaabbb");
        case Tower: return Best("aaaabb");
        case SmallStrike:
            // Yahtzee takes any four in a row, while the other types want exactly 1 to 5.
            if (yahtzee)
                return Has({1, 2, 3, 4}) || Has({2, 3, 4, 5}) || Has({3, 4, 5, 6}) ? 30 : 0;
            return Has({1, 2, 3, 4, 5}) ? 15 : 0;
        case LargeStrike:
            if (yahtzee)
                return Has({1, 2, 3, 4, 5}) || Has({2, 3, 4, 5, 6}) ? 40 : 0;
            return Has({2, 3, 4, 5, 6}) ? 20 : 0;
        case FullStrike: return Has({1, 2, 3, 4, 5, 6}) ? 21 : 0;
        case Chance: return sum;
        case Yatzy:
            if (dice.front() != dice.back())
                return 0;
            // Five fours give 50, or 50 + 20 = 70 when the dice are added. Maxi stays at 100 and
            // Yahtzee at 50 even under house rules.
            return type == eGameType::Maxi ? 100 : 50 + (house && !yahtzee ? sum : 0);
        default: return FaceOf(row) * static_cast<int>(std::ranges::count(dice, FaceOf(row)));
        }
    }
};

class Scoring : public RulesFixture {
protected:
    // Sets the level on every call because it is static and would otherwise carry over from an
    // earlier check.
    static std::set<eCellType> Suggested(int level, std::optional<eCellType> forcedRow = {}) {
        GetThrowResult::SetSuggestLevel(level);
        std::set<eCellType> rows;
        for (const Row& row : Rows) {
            if (GetThrowResult::GetSuggestion(row.CellType, forcedRow))
                rows.insert(row.CellType);
        }
        return rows;
    }
};

TEST_F(Scoring, EveryThrowScoresWhatAPlayerWouldCount) {
    Log::SetEnabled(false);
    for (const eGameType type : {eGameType::Yatzy, eGameType::Yahtzee, eGameType::Maxi}) {
        settings->SetGameType(type);
        const std::vector<Dice> throws = AllThrows(DiceCount(type));
        ASSERT_EQ(throws.size(), type == eGameType::Maxi ? 462U : 252U);
        for (const bool house : {false, true}) {
            // Runs after the pass with the usual rules, since the changes stay with this game
            // type. A full house score of 28 makes the dice count, while 25 is the fixed score, so
            // the line below turns each type's usual choice around.
            if (house) {
                settings->SetAllowSamePairs(true);
                settings->SetAddDicesToYatzy(true);
                settings->SetFullHouseScore(settings->FullHouseAsDice() ? 25 : 28);
                settings->SetCountAllDiceInPairsAndTriplets(!settings->IsYahtzee());  // concerns real dice only
            }
            for (const Dice& dice : throws) {
                GetThrowResult::Init(dice);
                const Referee referee{type, house, dice};
                for (const Row& row : Rows) {
                    // Rows foreign to the game type are compared too. Three pairs, for instance,
                    // must give 0 with five dice.
                    ASSERT_EQ(GetThrowResult::GetValue(row.CellType),
                              row.IsRegistrable() ? referee.Score(row.CellType) : 0)
                        << testing::PrintToString(dice) << " in row " << static_cast<int>(row.CellType)
                        << " of game type " << static_cast<int>(type) << (house ? " with house rules" : "");
                }
            }
        }
    }
}

TEST_F(Scoring, DiceThatCannotBeReadAreLeftOut) {
    // Only the two fours remain, so Chance gives 8 and three alike are not reached.
    GetThrowResult::Init(Dice{0, 7, -1, 4, 4});
    EXPECT_EQ(GetThrowResult::GetValue(Chance), 8);
    EXPECT_EQ(GetThrowResult::GetValue(Triplet), 0);
}

TEST_F(Scoring, SuggestionsWidenWithTheLevel) {
    EXPECT_THAT(Suggested(3), testing::IsEmpty());
    // The sum is 15, while 52% of 30 is 15.6, so Chance is not suggested at level 0. Level 1
    // offers all upper rows, even those that would score 0, and level 2 adds Pair and Triplet.
    GetThrowResult::Init(Dice{2, 2, 2, 4, 5});
    EXPECT_EQ(Suggested(0), std::set{Twos});  // at par, while 15 in Chance is just short of 52% of 30
    EXPECT_EQ(Suggested(1), (std::set{Ones, Twos, Threes, Fourths, Fifths, Sixes, Chance}));
    EXPECT_EQ(Suggested(2), (std::set{Ones, Twos, Threes, Fourths, Fifths, Sixes, Pair, Triplet, Chance}));

    // With the second argument set, the same dice make Chance a suggestion at level 0 as well.
    GetThrowResult::Init(Dice{2, 2, 2, 4, 5}, true);
    EXPECT_EQ(Suggested(0), (std::set{Twos, Chance}));
    GetThrowResult::SetShowSuggestions(false);
    EXPECT_THAT(Suggested(3), testing::IsEmpty());
}

// Pair scores 12 and is offered at once. Yatzy would score 0 and is offered only at level 3, when
// the player has to take it. Without a forced row nothing is suggested at any level tried here.
TEST_F(Scoring, AForcedGameSuggestsOnlyItsRowAndInTheEndAlways) {
    settings->SetGameType(eGameType::YatzyForced);
    GetThrowResult::Init(Dice{6, 6, 6, 4, 5});
    EXPECT_EQ(Suggested(0, Pair), std::set{Pair});
    EXPECT_THAT(Suggested(2, Yatzy), testing::IsEmpty());
    EXPECT_EQ(Suggested(3, Yatzy), std::set{Yatzy});
    EXPECT_THAT(Suggested(3), testing::IsEmpty());
}

}  // namespace
