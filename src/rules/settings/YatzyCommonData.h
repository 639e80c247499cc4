/*
 * Stores the choices made once for all game types; a joined device reads some of them from its
 * host and the others from its own record.
 */
#pragma once

#include <QString>
#include <optional>

#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"

/// The stored settings that hold for every game type.
struct YatzyCommonData {
    // Selects the entry of the rules list that applies; unset reads as Yatzy.
    std::optional<eGameType> GameType;
    // A repair turns the initial 0 into 3.
    int NumberOfPlayers = 0;
    QString InfoDisplayedForVersion;
    QString NetworkName;
    std::optional<bool> InAppDicePlay;
    // Unset reads as 75; a repair unsets speeds outside 10 to 200.
    std::optional<float> DiceSpeed;
    std::optional<int> ShowSuggestions;  // an eSuggestion
    QString AIName;
    std::optional<bool> PlayAgainstDevice;

    bool operator==(const YatzyCommonData&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("YatzyCommonData",
        nrbf::Member("GameType", &YatzyCommonData::GameType),
        nrbf::Member("NumberOfPlayers", &YatzyCommonData::NumberOfPlayers),
        nrbf::Member("InfoDisplayedForVersion", &YatzyCommonData::InfoDisplayedForVersion),
        nrbf::Member("NetworkName", &YatzyCommonData::NetworkName),
        nrbf::Member("InAppDicePlay", &YatzyCommonData::InAppDicePlay),
        nrbf::Member("DiceSpeed", &YatzyCommonData::DiceSpeed),
        nrbf::Member("ShowSuggestions", &YatzyCommonData::ShowSuggestions),
        nrbf::Member("AIName", &YatzyCommonData::AIName),
        nrbf::Member("PlayAgainstDevice", &YatzyCommonData::PlayAgainstDevice));
    // clang-format on
};
