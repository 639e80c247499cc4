/*
 * Describes the rules of one game type as a plain record that is stored through Stream. Optional
 * fields can be empty, and the code that reads them chooses the fallback. GetDefaultForGameType
 * fills a new record, while UseFamilyScores overwrites only the scores that depend on the family.
 * A new field needs its own entry in Stream as well, since fields are listed there by name.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"

/// The stored rules of one game type.
struct GameSettingsDataV3 {
    // Must be set before code that dereferences it, such as the conversion of older settings;
    // GetDefaultForGameType sets it.
    std::optional<eGameType> GameType;
    int PointsForBonus = 0;
    // Also selects the par of each upper row: 84, 75 and 63 have their own spread of dice, and any
    // other limit is treated as 42.
    int LimitForBonus = 0;
    // The reference tables take an empty value as false.
    std::optional<bool> AllowSamePairs;
    std::optional<eFullHousePosition> FullHousePosition;
    std::optional<eChancePosition> ChancePosition;
    bool AddDiceToYatzy = false;
    int SmallStraightScore = 0;
    int LargeStraightScore = 0;
    int FullHouseScore = 0;          // FixedFullHouseScore, or anything else to count the dice
    std::optional<int> AutoAdvance;  // seconds until the turn moves on, or AutoAdvanceNever
    std::optional<bool> ShowColumnMultiplier;
    std::optional<bool> ShowRegisteredThrows;
    // At 0 the reference tables use DefaultFullStraightScore instead, so that row never has a
    // reference of 0.
    int FullStraightScore = 0;
    std::optional<int> YahtzeeBonus;
    std::optional<bool> AllowEntryInActivePlayerColumnOnly;
    // Filled by the defaults only for score-a-sheet types and left empty for the others.
    std::optional<std::vector<int>> ColumnMultiplier;
    // When true, the reference tables rate sets such as a pair or a triplet by a full throw of
    // sixes.
    std::optional<bool> CountAllDice;
    std::optional<bool> AllowSavedThrows;

    // Doubles as a marker: a stored 25 means a fixed score, whereas the 28 of the other family
    // makes the tables work from dice.
    static constexpr int FixedFullHouseScore = 25;
    static constexpr int DefaultFullStraightScore = 21;
    static constexpr int AutoAdvanceNever = 4;

    static GameSettingsDataV3 GetDefaultForGameType(eGameType type);
    // Returns a new list at each call, so a caller may change its copy freely.
    static std::vector<int> DefaultMultipliers() { return {1, 1, 2, 2, 3, 3}; }

    /// Scores straights, full house and sets of equal dice as the family of `type` does.
    void UseFamilyScores(eGameType type);

    // Compares every field, and an empty optional differs from one that holds false or 0.
    bool operator==(const GameSettingsDataV3&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("GameSettingsDataV3",
        nrbf::Member("GameType", &GameSettingsDataV3::GameType),
        nrbf::Member("PointsForBonus", &GameSettingsDataV3::PointsForBonus),
        nrbf::Member("LimitForBonus", &GameSettingsDataV3::LimitForBonus),
        nrbf::Member("AllowSamePairs", &GameSettingsDataV3::AllowSamePairs),
        nrbf::Member("FullHousePosition", &GameSettingsDataV3::FullHousePosition),
        nrbf::Member("ChancePosition", &GameSettingsDataV3::ChancePosition),
        nrbf::Member("AddDiceToYatzy", &GameSettingsDataV3::AddDiceToYatzy),
        nrbf::Member("SmallStraightScore", &GameSettingsDataV3::SmallStraightScore),
        nrbf::Member("LargeStraightScore", &GameSettingsDataV3::LargeStraightScore),
        nrbf::Member("FullHouseScore", &GameSettingsDataV3::FullHouseScore),
        nrbf::Member("AutoAdvance", &GameSettingsDataV3::AutoAdvance),
        nrbf::Member("ShowColumnMultiplier", &GameSettingsDataV3::ShowColumnMultiplier),
        nrbf::Member("ShowRegisteredThrows", &GameSettingsDataV3::ShowRegisteredThrows),
        nrbf::Member("FullStraightScore", &GameSettingsDataV3::FullStraightScore),
        nrbf::Member("YahtzeeBonus", &GameSettingsDataV3::YahtzeeBonus),
        nrbf::Member("AllowEntryInActivePlayerColumnOnly", &GameSettingsDataV3::AllowEntryInActivePlayerColumnOnly),
        nrbf::Member("ColumnMultiplier", &GameSettingsDataV3::ColumnMultiplier),
        nrbf::Member("CountAllDice", &GameSettingsDataV3::CountAllDice),
        nrbf::Member("AllowSavedThrows", &GameSettingsDataV3::AllowSavedThrows));
    // clang-format on
};
