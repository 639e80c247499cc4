/*
 * Builds the reference scores that throws are measured against. Both tables come from the same
 * function and differ only in the number of dice per face assumed for the upper section; their
 * other rows are equal.
 */
#include "rules/settings/DefaultValue.h"

#include <algorithm>
#include <array>

namespace {

/// How many dice of each face, ones to sixes, the upper section reckons with.
using DicePerFace = std::array<int, 6>;

// Each choice adds up to its limit: for 75 it is 4 + 6 + 9 + 12 + 20 + 24. Any other limit gets
// two of each face, which makes 42.
DicePerFace DiceForBonus(int limit) {
    switch (limit) {
    case 84: return {4, 4, 4, 4, 4, 4};
    case 75: return {4, 3, 3, 3, 4, 4};
    case 63: return {3, 3, 3, 3, 3, 3};
    default: return {2, 2, 2, 2, 2, 2};
    }
}

std::vector<DefaultValue> Table(const DicePerFace& dice, eGameType type, const GameSettingsDataV3& rules) {
    using enum eCellType;
    const int allSixes = 6 * DiceCount(type);
    // Same pairs raise the best sets: two pairs are 12 + 12 = 24 with them, but 12 + 10 = 22 when
    // the faces must differ.
    const bool same = rules.AllowSamePairs.value_or(false);
    const bool fixedFullHouse = rules.FullHouseScore == GameSettingsDataV3::FixedFullHouseScore;
    // When all dice count, a set can bring as much as a throw of nothing but sixes: 30 with five
    // dice.
    const auto unlessAllCount = [&](int value) { return rules.CountAllDice.value_or(false) ? allSixes : value; };
    return {
        {dice[0] * 1, Ones},
        {dice[1] * 2, Twos},
        {dice[2] * 3, Threes},
        {dice[3] * 4, Fourths},
        {dice[4] * 5, Fifths},
        {dice[5] * 6, Sixes},
        {unlessAllCount(12), Pair},
        {unlessAllCount(same ? 24 : 22), TwoPairs},
        {unlessAllCount(18), Triplet},
        {unlessAllCount(24), Quadruplet},
        {rules.SmallStraightScore, SmallStrike},
        {rules.LargeStraightScore, LargeStrike},
        {fixedFullHouse ? rules.FullHouseScore : (same ? 30 : 28), FullHouse},
        {allSixes, Chance},
        {IsMaxi(type) ? 100 : 50, Yatzy},
        {unlessAllCount(same ? 36 : 30), ThreePairs},
        {unlessAllCount(30), FiveOfAKind},
        {rules.FullStraightScore != 0 ? rules.FullStraightScore : GameSettingsDataV3::DefaultFullStraightScore,
         FullStrike},
        {same ? 36 : 33, Villa},
        {same ? 36 : 34, Tower},
    };
}

}  // namespace

std::vector<DefaultValue> ParTable(eGameType type, const GameSettingsDataV3& rules) {
    return Table(DiceForBonus(rules.LimitForBonus), type, rules);
}

std::vector<DefaultValue> MaximumTable(eGameType type, const GameSettingsDataV3& rules) {
    DicePerFace all;
    // Every die may show the wanted face, so with five dice the sixes reach 5 * 6 = 30.
    all.fill(DiceCount(type));
    return Table(all, type, rules);
}

int ValueOf(std::span<const DefaultValue> table, eCellType row) {
    const auto entry = std::ranges::find(table, row, &DefaultValue::CellType);
    return entry == table.end() ? 0 : entry->Value;
}
