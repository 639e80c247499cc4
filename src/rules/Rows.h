#pragma once

#include <algorithm>
#include <array>

#include "rules/Enums.h"
#include "rules/GameType.h"

/// One row of the score sheet and the rule families that play it.
struct Row {
    eCellType CellType;
    eCellCategory CellCategory;
    bool InYatzy;
    bool InYahtzee;
    bool InMaxi;

    /// Whether players enter this row's value; the other rows are computed.
    constexpr bool IsRegistrable() const {
        return CellCategory == eCellCategory::UpperSection || CellCategory == eCellCategory::LowerSection;
    }

    constexpr bool InGameType(eGameType type) const {
        return (IsYatzy(type) && InYatzy) || (IsYahtzee(type) && InYahtzee) || (IsMaxi(type) && InMaxi) ||
               (IsSheet(type) && CellType == eCellType::SheetSummary);
    }
};

/// Every row, in the order of the screen and the score files. The files find a cell by its flags: never change them.
// clang-format off
inline constexpr auto Rows = std::to_array<Row>({
    //                                                     Yatzy  Yahtzee Maxi
    {eCellType::Ones,         eCellCategory::UpperSection, true,  true,  true},
    {eCellType::Twos,         eCellCategory::UpperSection, true,  true,  true},
    {eCellType::Threes,       eCellCategory::UpperSection, true,  true,  true},
    {eCellType::Fourths,      eCellCategory::UpperSection, true,  true,  true},
    {eCellType::Fifths,       eCellCategory::UpperSection, true,  true,  true},
    {eCellType::Sixes,        eCellCategory::UpperSection, true,  true,  true},
    {eCellType::UpperSummary, eCellCategory::UpperSummary, true,  true,  true},
    {eCellType::Bonus,        eCellCategory::Bonus,        true,  true,  true},
    {eCellType::Pair,         eCellCategory::LowerSection, true,  false, true},
    {eCellType::TwoPairs,     eCellCategory::LowerSection, true,  false, true},
    {eCellType::ThreePairs,   eCellCategory::LowerSection, false, false, true},
    {eCellType::Triplet,      eCellCategory::LowerSection, true,  true,  true},
    {eCellType::Quadruplet,   eCellCategory::LowerSection, true,  true,  true},
    {eCellType::FiveOfAKind,  eCellCategory::LowerSection, false, false, true},
    {eCellType::SmallStrike,  eCellCategory::LowerSection, true,  true,  true},
    {eCellType::LargeStrike,  eCellCategory::LowerSection, true,  true,  true},
    {eCellType::FullStrike,   eCellCategory::LowerSection, false, false, true},
    {eCellType::FullHouse,    eCellCategory::LowerSection, true,  true,  true},
    {eCellType::Villa,        eCellCategory::LowerSection, false, false, true},
    {eCellType::Tower,        eCellCategory::LowerSection, false, false, true},
    {eCellType::Chance,       eCellCategory::LowerSection, true,  true,  true},
    {eCellType::Yatzy,        eCellCategory::LowerSection, true,  true,  true},
    {eCellType::TotalSummary, eCellCategory::TotalSummary, true,  true,  true},
    {eCellType::SheetSummary, eCellCategory::TotalSummary, false, false, false},
});
// clang-format on

/// The row of a kind, or null for the kinds that no sheet has.
constexpr const Row* FindRow(eCellType type) {
    const auto row = std::ranges::find(Rows, type, &Row::CellType);
    return row == Rows.end() ? nullptr : &*row;
}

/// The face that a row of the upper section counts.
constexpr int FaceOf(eCellType upperRow) {
    return static_cast<int>(upperRow) + 1;
}
