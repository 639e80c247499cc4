/*
 * Reduces a throw to a count per face and a total, and works out each row's score from those two
 * alone. Value chooses the rule for a row; sets of equal dice go through SetsValue and straights
 * through HasRun. The settings are asked at scoring time, so a scorer kept across a rule change
 * would score by the new rules.
 */
#include "rules/scoring/DiceScorer.h"

#include <algorithm>

#include "rules/Rows.h"
#include "rules/settings/Yatzy_Settings.h"

// Keeps a reference to the rules, not a copy, so the settings must outlive the scorer.
DiceScorer::DiceScorer(std::span<const int> faces, const Yatzy_Settings& rules) : rules(rules) {
    for (const int face : faces) {
        // The face is used as an index into the seven counts, so anything outside 1 to 6 has to be
        // dropped before that. Such a die adds nothing to the sum either.
        if (face < 1 || face > 6)
            continue;
        ++counts[face];
        sum += face;
    }
}

int DiceScorer::Value(eCellType row) const {
    using enum eCellType;
    switch (row) {
    case Ones:
    case Twos:
    case Threes:
    case Fourths:
    case Fifths:
    case Sixes: return FaceOf(row) * counts[FaceOf(row)];
    case Pair: return SetsValue({2});
    case TwoPairs: return SetsValue({2, 2});
    case ThreePairs: return SetsValue({2, 2, 2});
    case Triplet: return OfAKindValue(3);
    case Quadruplet: return OfAKindValue(4);
    case FiveOfAKind: return SetsValue({5});
    case SmallStrike: return SmallStraightValue();
    case LargeStrike: return LargeStraightValue();
    case FullStrike: return FullStraightValue();
    case FullHouse: return FullHouseValue();
    case Villa: return SetsValue({3, 3});
    case Tower: return SetsValue({4, 2});
    case Chance: return sum;
    case Yatzy: return YatzyValue();
    default: return 0;
    }
}

// The best sum of sets of equal dice with these sizes, largest size first; 0 when the dice do not hold them all.
int DiceScorer::SetsValue(std::initializer_list<int> sizes) const {
    // Works on a copy, because dice taken for one set must not serve the next while the counts
    // stay intact for other rows.
    auto unused = counts;
    int value = 0;
    for (const int size : sizes) {
        // Searches from six downwards, so the first face with enough dice is the most valuable.
        // The larger size must come first: with 5 5 5 2 2, a pair sought before the triplet would
        // take fives and leave too few for the triplet.
        int face = 6;
        while (face > 0 && unused[face] < size)
            --face;
        if (face == 0)
            return 0;
        value += size * face;
        // Without same pairs a face is spent after one set, so 6 6 6 6 is no two pairs; with them
        // it scores 12 + 12 = 24.
        unused[face] = rules.AllowSamePairs() ? unused[face] - size : 0;
    }
    return value;
}

int DiceScorer::OfAKindValue(int size) const {
    const int value = SetsValue({size});
    // Under Yahtzee rules the set only qualifies the throw and all dice count: 4 4 4 2 1 as a
    // triplet gives 15 instead of 12.
    return value > 0 && rules.IsYahtzee() ? sum : value;
}

int DiceScorer::SmallStraightValue() const {
    // Yahtzee asks for any four faces in a row, the other games for exactly 1 to 5.
    const bool made = rules.IsYahtzee() ? HasRun(1, 4) || HasRun(2, 5) || HasRun(3, 6) : HasRun(1, 5);
    return made ? rules.SmallStraightScore() : 0;
}

int DiceScorer::LargeStraightValue() const {
    const bool made = HasRun(2, 6) || (rules.IsYahtzee() && HasRun(1, 5));
    return made ? rules.LargeStraightScore() : 0;
}

int DiceScorer::FullStraightValue() const {
    return HasRun(1, 6) ? rules.FullStraightScore() : 0;
}

int DiceScorer::FullHouseValue() const {
    const int value = SetsValue({3, 2});
    return value > 0 && !rules.FullHouseAsDice() ? rules.FullHouseScore() : value;
}

int DiceScorer::YatzyValue() const {
    // All dice of the game type must show one face, so a die left out as unreadable rules the row
    // out.
    if (SetsValue({DiceCount(rules.GameType())}) == 0)
        return 0;
    return rules.Yatzy() + (rules.IsYatzy() && rules.AddDicesToYatzy() ? sum : 0);
}

bool DiceScorer::HasRun(int lowest, int highest) const {
    // The end iterator is exclusive, hence the + 1 to include the highest face.
    return std::all_of(counts.begin() + lowest, counts.begin() + highest + 1, [](int count) { return count > 0; });
}
