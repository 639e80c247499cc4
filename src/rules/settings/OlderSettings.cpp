/*
 * Turns the two older generations of settings into the current record. Both paths start from a new
 * YatzySettingsDataV3 and lay the old values over it, so whatever the old file lacks keeps the
 * current default. The second generation is copied entry by entry, while the flat first one knows
 * a single set of rules and has its numbers checked on the way. Scores that neither stored come
 * from UseFamilyScores.
 */
#include "rules/settings/OlderSettings.h"

#include <algorithm>

#include "rules/settings/SettingsRepair.h"

namespace {

int ValidateBonus(int bonus) {
    // Only 35 and 50 can come out; a missing bonus, read as 0, becomes 50.
    return bonus == 35 ? 35 : 50;
}
int ValidateBonusLimit(int limit) {
    return limit == 42 ? 42 : 63;
}

void KeepColor(std::optional<SerializableColor>& color, const std::optional<SerializableColor>& old) {
    // An entry without a colour inside counts as missing too, and the skin's default stays.
    if (old && old->TheColor)
        color = old;
}

void ValidatePersonalizedSkin(YatzyAppearenceData& look, const YatzySettingsData& old,
                              const PersonalizedSkinDefaults& skin) {
    // The defaults go in first, because KeepColor replaces a colour only when the old file has
    // one.
    skin.ApplyTo(look);
    KeepColor(look.PersonlizedSkinColor, old.PersonlizedSkinColor);
    KeepColor(look.PersonlizedTextColor, old.PersonlizedTextColor);
    KeepColor(look.PersonlizedTextNegativeColor, old.PersonlizedTextNegativeColor);
    KeepColor(look.PersonlizedTextPositiveColor, old.PersonlizedTextPositiveColor);
    look.PersonlizedTextOutline = old.PersonlizedTextOutline.value_or(skin.TextOutline);
    look.PersonlizedTextShadow = old.PersonlizedTextShadow.value_or(skin.TextShadow);
}

YatzyAppearenceData ConvertAppearance(const YatzySettingsData& old, const SkinDefaults& skins) {
    YatzyAppearenceData look;
    look.Skin = old.Skin.isEmpty() ? skins.DefaultSkinID : old.Skin;
    look.SkinDepth = ValidateSkinDepth(old.SkinDepth);
    if (skins.Personalized)
        ValidatePersonalizedSkin(look, old, *skins.Personalized);
    look.ResetPersonalizedExtras();
    // These switches are written explicitly, with true for a missing one, so the fallbacks of the
    // settings getters no longer decide.
    look.ShowRightHeaderColumn = old.ShowRightHeaderColumn.value_or(true);
    look.Vibrate = old.Vibrate.value_or(true);
    look.ShowFireworks = old.ShowFireworks.value_or(true);
    look.PersonalizedTextLarge = old.PersonalizedTextLarge.value_or(false);
    return look;
}

// The one stored row order also serves the forced and score-a-sheet types of the family that was being played.
void ConvertRowOrder(YatzySettingsDataV3& settings, const YatzySettingsData& old, eGameType played) {
    using enum eGameType;
    const GameSettingsDataV3 usual = GameSettingsDataV3::GetDefaultForGameType(IsYatzy(played) ? Yatzy : Yahtzee);
    // A played type that is itself forced or a sheet occurs twice in this list; the second pass
    // writes the same values.
    for (const eGameType type :
         {played, IsYatzy(played) ? YatzyForced : YahtzeeForced, IsYatzy(played) ? YatzySheet : YahtzeeSheet}) {
        settings.RulesOf(type).FullHousePosition = DefinedOr(old.FullHousePositionYatzy, *usual.FullHousePosition);
        settings.RulesOf(type).ChancePosition = DefinedOr(old.ChancePositionYatzy, *usual.ChancePosition);
    }
}

void ConvertRules(GameSettingsDataV3& rules, const GameSettingsData& old) {
    // The entry's own type is the fallback, so it must be set already.
    rules.GameType = DefinedOr(old.GameType, *rules.GameType);
    rules.PointsForBonus = old.PointsForBonus;
    rules.LimitForBonus = old.LimitForBonus;
    rules.AllowSamePairs = old.AllowSamePairs;
    rules.FullHousePosition = old.FullHousePosition;
    rules.ChancePosition = old.ChancePosition;
    rules.AddDiceToYatzy = old.AddDiceToYatzy;
    // Comes after the type is settled, since the type decides the family and thereby the scores.
    rules.UseFamilyScores(*rules.GameType);
}

}  // namespace

YatzySettingsDataV3 ConvertSettings(const YatzySettingsDataV2& old) {
    YatzySettingsDataV3 settings;
    settings.Common = old.Common;
    settings.Appearence = old.Appearence;
    settings.Appearence.ResetPersonalizedExtras();
    // Entries are matched by position. The smaller size bounds the loop: surplus old entries are
    // ignored, and current ones without a counterpart keep their defaults.
    for (size_t i = 0; i < std::min(old.GameSettings.size(), settings.GameSettings.size()); ++i)
        ConvertRules(settings.GameSettings[i], old.GameSettings[i]);
    return settings;
}

YatzySettingsDataV3 ConvertSettings(const YatzySettingsData& old, const SkinDefaults& skins) {
    const eGameType played = DefinedOr(old.GameType, eGameType::Yatzy);
    YatzySettingsDataV3 settings;
    settings.Common.GameType = played;
    settings.Common.NumberOfPlayers = ValidateNumberOfUsers(old.NumberOfPlayers);
    settings.Appearence = ConvertAppearance(old, skins);

    // A reference into the new record. Only the type that was being played receives the old bonus
    // and same-pairs rule.
    GameSettingsDataV3& rules = settings.RulesOf(played);
    rules.AllowSamePairs = old.AllowSamePairs.value_or(false);
    rules.PointsForBonus = ValidateBonus(old.Bonus);
    rules.LimitForBonus = ValidateBonusLimit(old.BonusLimit);
    ConvertRowOrder(settings, old, played);
    // Runs over all types, not just the played one, and leaves the bonus and row order set above
    // as they are.
    for (GameSettingsDataV3& each : settings.GameSettings)
        each.UseFamilyScores(*each.GameType);
    return settings;
}
