/*
 * Answers and changes settings where that takes more than a field access. The rules come from the
 * host's record while the device is joined, whereas names, suggestions and skins stay its own. The
 * par and maximum tables are built on first use and kept; a change made through
 * `SetClientAffectingProperty` rebuilds the par table alone.
 */
#include "rules/settings/Yatzy_Settings.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "platform/text/Log.h"
#include "platform/text/Translator.h"
#include "rules/GameState.h"
#include "rules/Limits.h"

namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

size_t ActiveSlot() {
    return static_cast<size_t>(std::clamp(GameState::Instance()->ActiveUserIndex, 0, Limits::PlayerSlots - 1));
}

std::vector<QString>& OnePerSlot(std::optional<std::vector<QString>>& list, const QString& filler) {
    if (!list)
        list.emplace();
    // Only added slots get the filler; present entries stay, and those beyond the last slot are
    // cut off.
    list->resize(Limits::PlayerSlots, filler);
    return *list;
}

}  // namespace

void Yatzy_Settings::Awake() {
    Scene::Current().Hardware().KeepAwake();
}

void Yatzy_Settings::Start() {
    Log::SetEnabled(IsDebugBuild || Scene::Current().Files().Exists(QStringLiteral("EnableLogging.txt")));
}

void Yatzy_Settings::SetBonusLimit(int value) {
    // Unlike the other rules, this one reaches the device's own record even while it is joined.
    SetClientAffectingProperty(data.RulesOf(GameType()).LimitForBonus, value);
}

// A missing list is first stored with the defaults, which counts as a change for joined devices.
// While this device is joined, `SetRule` does nothing and the defaults below stand in.
int Yatzy_Settings::GetMultiplier(int column) {
    if (!Rules().ColumnMultiplier)
        SetRule(&RuleData::ColumnMultiplier, RuleData::DefaultMultipliers());
    return Rules().ColumnMultiplier.value_or(RuleData::DefaultMultipliers()).at(static_cast<size_t>(column));
}

void Yatzy_Settings::SetMultiplier(int column, int value) {
    if (serverdata)
        return;
    auto& multipliers = data.RulesOf(GameType()).ColumnMultiplier;
    if (multipliers)
        SetClientAffectingProperty(multipliers->at(static_cast<size_t>(column)), value);
    else  // only a game type without sheets lacks the list, and there it does not matter to joined devices
        multipliers.emplace(RuleData::DefaultMultipliers()).at(static_cast<size_t>(column)) = value;
}

const std::vector<DefaultValue>& Yatzy_Settings::DefaultValues() const {
    if (defaultValues.empty())
        defaultValues = ParTable(GameType(), Rules());
    return defaultValues;
}

const std::vector<DefaultValue>& Yatzy_Settings::MaxValues() const {
    if (maxValues.empty())
        maxValues = MaximumTable(GameType(), Rules());
    return maxValues;
}

QString Yatzy_Settings::NetworkName() const {
    return IsBlank(data.Common.NetworkName) ? Scene::Current().Hardware().Name() : data.Common.NetworkName;
}

QString Yatzy_Settings::AIName() const {
    return IsBlank(data.Common.AIName) ? Translate("AI_Name") : data.Common.AIName;
}

eSuggestion Yatzy_Settings::ShowSuggestions() const {
    // The cast has no check of its own; it relies on `RepairSettings` having unset numbers outside
    // the enum's range.
    return data.Common.ShowSuggestions ? static_cast<eSuggestion>(*data.Common.ShowSuggestions) : eSuggestion::Always;
}

QString Yatzy_Settings::DiceSkin() {
    const QString& chosen = DiceSkinInUse();
    return IsBlank(chosen) ? DefaultDiceSkin : chosen;
}

std::vector<QString>& Yatzy_Settings::PlayerSkin() {
    // New slots copy the common skin as it is now; changing that skin later does not alter them.
    return OnePerSlot(data.Appearence.PlayerSkin, data.Appearence.Skin);
}

std::vector<QString>& Yatzy_Settings::PlayerDiceSkin() {
    return OnePerSlot(data.Appearence.PlayerDiceSkin, DefaultDiceSkin);
}

// Returns a reference so that the setter can assign through it. While players take turns the call
// may also complete the list of slots, so even reading a skin can change the record.
QString& Yatzy_Settings::SkinInUse() {
    return PlayersTakeTurns() ? PlayerSkin()[ActiveSlot()] : data.Appearence.Skin;
}

QString& Yatzy_Settings::DiceSkinInUse() {
    return PlayersTakeTurns() ? PlayerDiceSkin()[ActiveSlot()] : data.Appearence.DiceSkin;
}
