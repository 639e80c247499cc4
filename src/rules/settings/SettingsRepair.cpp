/*
 * Brings a settings record into the shape and ranges that its readers rely on. Both entry points
 * rebuild the rules list by game type; one fills gaps in the stored rules before that, the other
 * also replaces values out of range. The rules are repaired after the rebuild, because that step
 * dereferences the game type, which a stored record may lack.
 */
#include "rules/settings/SettingsRepair.h"

#include <algorithm>

#include "rules/Enums.h"
#include "rules/Limits.h"

namespace {

// Wider than the controls of the settings dialog: only nonsense is replaced.
constexpr float MinDiceSpeed = 10;
constexpr float MaxDiceSpeed = 200;
constexpr int MaxTextEffect = 255;

/// False for a value that is not a number, too.
template <class T>
bool Within(T value, T low, T high) {
    return value >= low && value <= high;
}

template <class T>
void UnsetOutside(std::optional<T>& value, T low, T high) {
    // A value out of range becomes unset rather than clamped, so the reader's default applies: a
    // dice speed of 500 later reads as 75.
    if (value && !Within(*value, low, high))
        value.reset();
}

template <class Enum>
void RepairEnum(std::optional<Enum>& value, Enum fallback) {
    // An unset value stays unset; the fallback replaces one that is set but not defined.
    if (value)
        value = DefinedOr(value, fallback);
}

// Rules are looked up by position, so the list holds exactly one record per game type, in order.
void OrderByGameType(std::vector<GameSettingsDataV3>& stored) {
    std::vector<GameSettingsDataV3> ordered = YatzySettingsDataV3::DefaultGameSettings();
    for (GameSettingsDataV3& rules : ordered) {
        // The first match wins, so later duplicates are dropped, and a game type without a stored
        // record keeps its defaults.
        const auto found = std::ranges::find(stored, rules.GameType, &GameSettingsDataV3::GameType);
        if (found != stored.end())
            rules = *found;
    }
    stored = std::move(ordered);
}

bool AreMultipliers(const std::vector<int>& list) {
    return list.size() == Limits::SheetColumns &&
           std::ranges::all_of(list, [](int multiplier) { return Within(multiplier, 1, Limits::MaxMultiplier); });
}

void RepairRules(GameSettingsDataV3& rules) {
    using R = GameSettingsDataV3;
    const R usual = R::GetDefaultForGameType(*rules.GameType);
    for (const auto score : {&R::PointsForBonus, &R::LimitForBonus, &R::SmallStraightScore, &R::LargeStraightScore,
                             &R::FullHouseScore, &R::FullStraightScore}) {
        if (!Within(rules.*score, 0, Limits::MaxRuleScore))
            rules.*score = usual.*score;
    }
    UnsetOutside(rules.YahtzeeBonus, 0, Limits::MaxRuleScore);
    RepairEnum(rules.FullHousePosition, *usual.FullHousePosition);
    RepairEnum(rules.ChancePosition, *usual.ChancePosition);
    // An unset value counts as 0 here and so stays unset.
    if (!Within(rules.AutoAdvance.value_or(0), 0, R::AutoAdvanceNever))
        rules.AutoAdvance = usual.AutoAdvance;
    if (rules.ColumnMultiplier && !AreMultipliers(*rules.ColumnMultiplier))
        rules.ColumnMultiplier = R::DefaultMultipliers();
}

void RepairCommon(YatzyCommonData& common) {
    RepairEnum(common.GameType, eGameType::Yatzy);
    common.NumberOfPlayers = ValidateNumberOfUsers(common.NumberOfPlayers);
    UnsetOutside(common.DiceSpeed, MinDiceSpeed, MaxDiceSpeed);
    UnsetOutside(common.ShowSuggestions, 0, static_cast<int>(eSuggestion::Always));
}

void RepairAppearance(YatzyAppearenceData& look) {
    look.SkinDepth = ValidateSkinDepth(look.SkinDepth);
    look.PersonalizedOutlineDistance = std::clamp(look.PersonalizedOutlineDistance, 0, MaxTextEffect);
    UnsetOutside(look.GenericTextOutline, 0, MaxTextEffect);
    UnsetOutside(look.GenericTextShadow, 0, MaxTextEffect);
}

}  // namespace

void VerifyYatzySettingsDataV3(YatzySettingsDataV3& settings) {
    for (GameSettingsDataV3& rules : settings.GameSettings) {
        if (!rules.ColumnMultiplier || rules.ColumnMultiplier->size() != Limits::SheetColumns)
            rules.ColumnMultiplier = GameSettingsDataV3::DefaultMultipliers();
        // An unset switch is decided by the game type: on for the Yahtzee types, off for others
        // and for a record without a type.
        if (!rules.CountAllDice)
            rules.CountAllDice = rules.GameType && IsYahtzee(*rules.GameType);
    }
    OrderByGameType(settings.GameSettings);
}

void RepairSettings(YatzySettingsDataV3& settings) {
    RepairCommon(settings.Common);
    RepairAppearance(settings.Appearence);
    OrderByGameType(settings.GameSettings);
    std::ranges::for_each(settings.GameSettings, RepairRules);
}

int ValidateNumberOfUsers(int count) {
    // Zero or less gives 3 players, not the nearest bound, while too large a count is cut to the
    // number of slots.
    return count <= 0 ? 3 : std::min(count, Limits::PlayerSlots);
}

int ValidateSkinDepth(int depth) {
    // A depth out of range goes to 4, not to the nearest bound: -1 gives 4.
    return Within(depth, 0, Limits::MaxSkinDepth) ? depth : 4;
}
