/*
 * Declares the records of the two older settings layouts and the functions that bring them up to
 * date. Each Stream lists the stored names of its layout, so those strings have to stay as the old
 * files have them. An optional field stays empty when there is no value, and ConvertSettings then
 * picks the replacement. Plain numbers have no such state, which is why the first layout's bonus
 * figures are checked against known values.
 */
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/settings/SkinDefaults.h"
#include "rules/settings/YatzySettingsDataV3.h"

/// The flat root of the first settings files. Only read.
struct YatzySettingsData {
    // Passed through ValidateNumberOfUsers before it reaches the current record.
    int NumberOfPlayers = 0;
    // An empty name selects the default skin.
    QString Skin;
    int SkinDepth = 0;
    // The four colours are carried over only if they hold a colour and the defaults include a
    // personalised skin.
    std::optional<SerializableColor> PersonlizedSkinColor;
    std::optional<SerializableColor> PersonlizedTextColor;
    std::optional<SerializableColor> PersonlizedTextPositiveColor;
    std::optional<SerializableColor> PersonlizedTextNegativeColor;
    // Shadow and outline fall back to the personalised skin's own defaults, not to a fixed value.
    std::optional<bool> PersonlizedTextShadow;
    std::optional<bool> PersonlizedTextOutline;
    // Becomes true when empty, as do Vibrate and ShowFireworks; PersonalizedTextLarge becomes
    // false.
    std::optional<bool> ShowRightHeaderColumn;
    std::optional<bool> AdaptToScreenSize;
    // Decides which entry of the current record receives the rules below; without a usable value
    // it is taken as Yatzy.
    std::optional<eGameType> GameType;
    std::optional<bool> Vibrate;
    // Only 35 is kept as it stands; any other number turns into 50.
    int Bonus = 0;
    // Only 42 is kept; any other number, the initial 0 included, turns into 63.
    int BonusLimit = 0;
    std::optional<bool> AllowSamePairs;
    std::optional<bool> ShowFireworks;
    std::optional<bool> PersonalizedTextLarge;
    // One order for the whole file. The conversion copies it to the played type and to the forced
    // and sheet types of its family, with the usual position where it has no valid value.
    std::optional<eFullHousePosition> FullHousePositionYatzy;
    std::optional<eChancePosition> ChancePositionYatzy;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("YatzySettingsData",
        nrbf::Member("NumberOfPlayers", &YatzySettingsData::NumberOfPlayers),
        nrbf::Member("Skin", &YatzySettingsData::Skin),
        nrbf::Member("SkinDepth", &YatzySettingsData::SkinDepth),
        nrbf::Member("PersonlizedSkinColor", &YatzySettingsData::PersonlizedSkinColor),
        nrbf::Member("PersonlizedTextColor", &YatzySettingsData::PersonlizedTextColor),
        nrbf::Member("PersonlizedTextPositiveColor", &YatzySettingsData::PersonlizedTextPositiveColor),
        nrbf::Member("PersonlizedTextNegativeColor", &YatzySettingsData::PersonlizedTextNegativeColor),
        nrbf::Member("PersonlizedTextShadow", &YatzySettingsData::PersonlizedTextShadow),
        nrbf::Member("PersonlizedTextOutline", &YatzySettingsData::PersonlizedTextOutline),
        nrbf::Member("ShowRightHeaderColumn", &YatzySettingsData::ShowRightHeaderColumn),
        nrbf::Member("AdaptToScreenSize", &YatzySettingsData::AdaptToScreenSize),
        nrbf::Member("GameType", &YatzySettingsData::GameType),
        nrbf::Member("Vibrate", &YatzySettingsData::Vibrate),
        nrbf::Member("Bonus", &YatzySettingsData::Bonus),
        nrbf::Member("BonusLimit", &YatzySettingsData::BonusLimit),
        nrbf::Member("AllowSamePairs", &YatzySettingsData::AllowSamePairs),
        nrbf::Member("ShowFireworks", &YatzySettingsData::ShowFireworks),
        nrbf::Member("PersonalizedTextLarge", &YatzySettingsData::PersonalizedTextLarge),
        nrbf::Member("FullHousePositionYatzy", &YatzySettingsData::FullHousePositionYatzy),
        nrbf::Member("ChancePositionYatzy", &YatzySettingsData::ChancePositionYatzy));
    // clang-format on
};

/// The rules of one game type in the second generation of settings files.
struct GameSettingsData {
    // When unusable, the type of the current entry at the same position takes its place.
    std::optional<eGameType> GameType;
    // Bonus and limit are taken over unchanged, unlike those of the first layout.
    int PointsForBonus = 0;
    int LimitForBonus = 0;
    std::optional<bool> AllowSamePairs;
    std::optional<eFullHousePosition> FullHousePosition;
    std::optional<eChancePosition> ChancePosition;
    bool AddDiceToYatzy = false;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("GameSettingsData",
        nrbf::Member("GameType", &GameSettingsData::GameType),
        nrbf::Member("PointsForBonus", &GameSettingsData::PointsForBonus),
        nrbf::Member("LimitForBonus", &GameSettingsData::LimitForBonus),
        nrbf::Member("AllowSamePairs", &GameSettingsData::AllowSamePairs),
        nrbf::Member("FullHousePosition", &GameSettingsData::FullHousePosition),
        nrbf::Member("ChancePosition", &GameSettingsData::ChancePosition),
        nrbf::Member("AddDiceToYatzy", &GameSettingsData::AddDiceToYatzy));
    // clang-format on
};

/// The root of the second generation of settings files. Only read.
struct YatzySettingsDataV2 {
    YatzyCommonData Common;
    YatzyAppearenceData Appearence;
    // The order carries meaning, because the conversion pairs these entries with the current ones
    // by index. The list may be shorter or longer than the current one.
    std::vector<GameSettingsData> GameSettings;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("YatzySettingsDataV2",
        nrbf::Member("Common", &YatzySettingsDataV2::Common),
        nrbf::Member("Appearence", &YatzySettingsDataV2::Appearence),
        nrbf::Member("GameSettings", &YatzySettingsDataV2::GameSettings));
    // clang-format on
};

// Needs no skin defaults, since this layout already stores its appearance in the current form.
YatzySettingsDataV3 ConvertSettings(const YatzySettingsDataV2& old);
// The skin defaults fill what the flat layout may lack: the skin itself and, if they include a
// personalised skin, its colours, outline and shadow.
YatzySettingsDataV3 ConvertSettings(const YatzySettingsData& old, const SkinDefaults& skins);
