// The page of the game's shape and rules.
#include "look/popups/PopupHelper.h"
#include "platform/text/Translator.h"
#include "rules/Limits.h"
#include "settings-dialog/GameShape.h"
#include "settings-dialog/table/Setting.h"

namespace {

using S = Yatzy_Settings;
using G = GameState;

/// What `FullHouseScore` holds while a full house scores its dice: the best one that five dice can make.
constexpr int FullHouseAsDice = 28;

// `Numbered` gives each name its position in the list, but the setting holds a game type. The loop
// therefore replaces every position by the type that `PopupHelper` assigns to it, and the labels
// stay as they are.
std::vector<Option> GameTypes() {
    std::vector<Option> options = Numbered(PopupHelper::GetGameTypeList());
    for (Option& option : options)
        option.Value = int(PopupHelper::GetGameTypeFromSelection(option.Value));
    return options;
}

// The setting holds a number either way: 28, which is three sixes and two fives, stands for
// scoring the dice, and `FixedFullHouseScore` is the fixed score. The two must differ, or the
// dropdown could not tell its lines apart.
std::vector<Option> FullHouseScores() {
    constexpr int Fixed = GameSettingsDataV3::FixedFullHouseScore;
    return {{FullHouseAsDice, Translate("Settings_FullHouseScore_AsDice")}, {Fixed, QString::number(Fixed)}};
}

// The values are seconds, apart from `AutoAdvanceNever`, which marks that the game doesn't advance
// by itself; 0 means at once. One second has a text of its own, while 2 and 3 share a text in
// which `_SEC_` is replaced by the number.
std::vector<Option> AutoAdvanceWaits() {
    std::vector<Option> options{{S::AutoAdvanceNever, Translate("Settings_AutoAdvance_Not")},
                                {0, Translate("Settings_AutoAdvance_Immediately")},
                                {1, Translate("Settings_AutoAdvance_1sec")}};
    for (const int seconds : {2, 3})
        options.push_back(
            {seconds, Fill(Translate("Settings_AutoAdvance_xsec"), {{"_SEC_", QString::number(seconds)}})});
    return options;
}

std::vector<Option> Multipliers() {
    std::vector<Option> options;
    // Starts at 1 and includes the limit. The value is the multiplier itself and not a position,
    // so the line "× 2" stores 2.
    for (int multiplier = 1; multiplier <= Limits::MaxMultiplier; ++multiplier)
        options.push_back({multiplier, Format("× {0}", multiplier)});
    return options;
}

// The game type, the number of players, dice play and the device as opponent are set through
// `GameShape` and not directly in the settings. A new row that changes the game's shape belongs
// with these; the dice speed and the suggestions are plain settings.
std::vector<Setting> Shape() {
    return {
        Setting("GameTypeDropdown", &S::GameType, GameShape::SetGameType)
            .Among(GameTypes)
            .Logs("Dropdown_GameType_Changed"),
        Setting("NumberOfUsersSlider", &S::NumberOfPlayers, GameShape::SetNumberOfPlayers)
            .Logs("Slider_NumberOfPLayers_Changed"),
        Setting("EnableDicePlay", &S::InAppDicePlay, GameShape::SetInAppDicePlay).Logs("Toggle_DicePlay"),
        Setting("PlayAgainstDevice", &S::PlayAgainstDevice, GameShape::SetPlayAgainstDevice).ShownIf([](S& settings) {
            // The device can be an opponent only when the dice are thrown in the app, and the row
            // is also hidden for a forced game and for a sheet.
            return settings.InAppDicePlay() && !settings.IsForced() && !settings.IsSheet();
        }),
        Setting("DiceSpeedSlider", &S::DiceSpeed, &S::SetDiceSpeed).Logs("Slider_DiceSpeed_Changed"),
        Setting("ShowSuggestionsDropdown", &S::ShowSuggestions, &S::SetShowSuggestions)
            .Among(Terms({"Settings_Suggestions_No", "Settings_Suggestions_AtEnd", "Settings_Suggestions_Always"})),
    };
}

/// The sheet follows these at once, since its sums and its distances to par are drawn from them.
std::vector<Setting> Scoring() {
    // The numbers offered are the points themselves, so the dropdown stores 35 and not a position.
    // Rows that concern one kind of game, such as the full straight for `IsMaxi` or the bonus for
    // `IsYahtzee`, are hidden in the others.
    std::vector<Setting> rows{
        Setting("BonusDropdown", &S::Bonus, &S::SetBonus).Among(Numbers({35, 50, 100})),
        Setting("BonusLimitDropdown", &S::BonusLimit, &S::SetBonusLimit).Among(Numbers({42, 63, 75, 84})),
        Setting("SmallStraightScoreDropdown", &S::SmallStraightScore, &S::SetSmallStraightScore)
            .Among(Numbers({15, 30}))
            .SavedAtOnce(),
        Setting("LargeStraightScoreDropdown", &S::LargeStraightScore, &S::SetLargeStraightScore)
            .Among(Numbers({20, 40}))
            .SavedAtOnce(),
        Setting("FullStraightScoreDropdown", &S::FullStraightScore, &S::SetFullStraightScore)
            .Among(Numbers({21, 25}))
            .SavedAtOnce()
            .ShownIf(&S::IsMaxi),
        Setting("FullHouseScoreDropdown", &S::FullHouseScore, &S::SetFullHouseScore)
            .Among(FullHouseScores)
            .SavedAtOnce(),
        Setting("YahtzeeBonusScoreDropdown", &S::YahtzeeBonus, &S::SetYahtzeeBonus)
            .Among(Numbers({50, 100}))
            .SavedAtOnce()
            .ShownIf(&S::IsYahtzee),
        Setting("AddDiceToYatzy", &S::AddDicesToYatzy, &S::SetAddDicesToYatzy).ShownIf(&S::IsYatzy),
        Setting("AllowSamePairs", &S::AllowSamePairs, &S::SetAllowSamePairs).Labelled([] {
            return "Settings_AllowSamePairs";
        }),
        Setting("CountAllDice", &S::CountAllDiceInPairsAndTriplets, &S::SetCountAllDiceInPairsAndTriplets)
            .Logs("Toggle_CountAllDice"),
    };
    // Done here for all rows, so that a rule added above can't be left without the flag. The
    // reference matters: a copy would take the flag and be thrown away.
    for (Setting& row : rows)
        row.Raises(&G::PageChanged);
    return rows;
}

// Two ways to treat a row that doesn't apply: the restriction to the active player is hidden on a
// sheet, whereas the waiting time stays visible but is disabled while the players don't take
// turns.
std::vector<Setting> Turns() {
    return {
        Setting("RestrictInputToActivePlayerOnly", &S::AllowEntryInActivePlayerColumnOnly,
                &S::SetAllowEntryInActivePlayerColumnOnly)
            .Raises(&G::ActivePlayerChanged)
            .ShownIf(std::not_fn(&S::IsSheet)),
        Setting("AutoAdvanceDropdown", &S::AutoAdvance, &S::SetAutoAdvance)
            .Among(AutoAdvanceWaits)
            .EnabledIf(&S::PlayersTakeTurns),
        Setting("AllowSavedThrows", &S::AllowSavedThrows, &S::SetAllowSavedThrows)
            .Raises(&G::SavedThrowsChanged)
            .Logs("Toggle_AllowSavedThrows"),
    };
}

// The rows for positions raise `RowOrderChanged`, and the others the flag for what they show or
// hide. The list is a variable because the multipliers, one row per column, are appended to it.
std::vector<Setting> Sheet() {
    std::vector<Setting> rows{
        Setting("FullHousePositionDropdown", &S::FullHousePosition, &S::SetFullHousePosition)
            .Among(Terms({"Settings_FullHousePosition_BelowQuadruplet", "Settings_FullHousePosition_BelowLargeStrike"}))
            .Raises(&G::RowOrderChanged),
        Setting("ChancePositionDropdown", &S::ChancePosition, &S::SetChancePosition)
            .Among(Terms({"Settings_ChancePosition_AboveYatzy", "Settings_ChancePosition_BelowYatzy"}))
            .Raises(&G::RowOrderChanged),
        Setting("ShowRegistreredThrows", &S::ShowRegisteredThrows, &S::SetShowRegisteredThrows)
            .Raises(&G::RegisteredThrowsChanged),
        Setting("ColumnMultiplierRows").ShownIf(&S::IsSheet),
        Setting("ShowColumnMultiplier", &S::ShowColumnMultiplier, &S::SetShowColumnMultiplier)
            .Raises(&G::ColumnMultiplierChanged)
            .SavedAtOnce(),
    };
    for (int column = 0; column < Limits::SheetColumns; ++column) {
        // The column is captured by value, since the row outlives the loop and a reference to the
        // counter would dangle.
        const auto get = [column](S& settings) { return settings.GetMultiplier(column); };
        const auto set = [column](S& settings, int multiplier) { settings.SetMultiplier(column, multiplier); };
        // Columns count from 0 in the settings but from 1 in the row names:
        // `ColumnMultiplierDropdown1` edits column 0. A multiplier raises `PageChanged`, while the
        // switch that shows the multipliers raises only `ColumnMultiplierChanged`.
        rows.push_back(Setting(Format("ColumnMultiplierDropdown{0}", column + 1), get, set)
                           .Among(Multipliers)
                           .Raises(&G::PageChanged)
                           .SavedAtOnce()
                           .ShownIf(&S::IsSheet));
    }
    return rows;
}

}  // namespace

std::vector<Setting> GameSettingsTable() {
    return Joined({Shape(), Scoring(), Turns(), Sheet()});
}
