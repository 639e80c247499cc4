/*
 * Joins the common settings, the look and the rules of each game type in one record, where an
 * entry's position in the rules list stands for its game type.
 */
#pragma once

#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/settings/GameSettingsDataV3.h"
#include "rules/settings/YatzyAppearenceData.h"
#include "rules/settings/YatzyCommonData.h"

/// Every setting: the root of the settings file, and what a host sends to joined devices.
struct YatzySettingsDataV3 {
    YatzyCommonData Common;
    YatzyAppearenceData Appearence;
    std::vector<GameSettingsDataV3> GameSettings = DefaultGameSettings();  // indexed by game type

    static std::vector<GameSettingsDataV3> DefaultGameSettings() {
        std::vector<GameSettingsDataV3> all;
        // Relies on the game types being numbered from 0 without gaps.
        for (int type = 0; type < GameTypeCount; ++type)
            all.push_back(GameSettingsDataV3::GetDefaultForGameType(static_cast<eGameType>(type)));
        return all;
    }

    // A list that is too short makes `at` throw, but an entry in the wrong place goes unnoticed,
    // so a record that was read must be put in order first.
    GameSettingsDataV3& RulesOf(eGameType type) { return GameSettings.at(static_cast<size_t>(type)); }
    const GameSettingsDataV3& RulesOf(eGameType type) const { return GameSettings.at(static_cast<size_t>(type)); }

    bool operator==(const YatzySettingsDataV3&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("YatzySettingsDataV3",
        nrbf::Member("Common", &YatzySettingsDataV3::Common),
        nrbf::Member("Appearence", &YatzySettingsDataV3::Appearence),
        nrbf::Member("GameSettings", &YatzySettingsDataV3::GameSettings));
    // clang-format on
};
