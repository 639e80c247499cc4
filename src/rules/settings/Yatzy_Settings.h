#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "rules/Enums.h"
#include "rules/GameType.h"
#include "rules/settings/AppearanceSettings.h"
#include "rules/settings/DefaultValue.h"
#include "rules/settings/SkinDefaults.h"

/// Every setting of the app, with its default. Setters never write the file: the caller decides when to `Save`.
class Yatzy_Settings : public Component, public Singleton<Yatzy_Settings>, public AppearanceSettings {
    Q_OBJECT
    QML_ELEMENT

public:
    using eGameType = ::eGameType;
    using eFullHousePosition = ::eFullHousePosition;
    using eChancePosition = ::eChancePosition;

    static inline const QString FileName = QStringLiteral("yatzysettings.dat");
    static inline const QString DefaultDiceSkin = QStringLiteral("D6RPips_ChromeMatteWhiteMaterial");
    static constexpr float DefaultDiceSpeed = 75;
    static constexpr int AutoAdvanceNever = GameSettingsDataV3::AutoAdvanceNever;
    /// The rows that score all dice when `CountAllDiceInPairsAndTriplets` holds.
    static constexpr std::array CountAllCellTypes{eCellType::Pair,    eCellType::Quadruplet, eCellType::ThreePairs,
                                                  eCellType::Triplet, eCellType::TwoPairs,   eCellType::FiveOfAKind};

    using Component::Component;

    void Awake() override;
    void Start() override;

    /// Handed in before `Load`.
    void SetSkinDefaults(SkinDefaults defaults) { skinDefaults = std::move(defaults); }
    /// Reads the settings file, or else takes and writes the first-start settings. True when a file was read.
    bool Load();
    void SetDefaultValues();
    /// Never throws: a failed write is logged.
    void Save(bool SetChangedFlag);
    /// True once per app version: asking records the version as seen.
    bool ShouldVersionInfoBeDisplayed();

    /// This device's own settings, for the devices that join it.
    QByteArray GetSettingsForServer() const;
    /// Plays by a host's settings, or by our own again when `bytes` is null. Throws `nrbf::Error` on unreadable bytes.
    void SetSettingsForClient(const QByteArray& bytes, bool setChangedFlags);
    /// Grows with every change that matters to joined devices.
    int ClientAffectingChangeCount() const { return clientAffectingChangeCount; }

    // The shape of the game. A joined device reads the host's values and cannot set them.
    eGameType GameType() const { return Shared().Common.GameType.value_or(eGameType::Yatzy); }
    void SetGameType(eGameType value) { SetShared(&YatzyCommonData::GameType, value); }
    int NumberOfPlayers() const { return Shared().Common.NumberOfPlayers; }
    void SetNumberOfPlayers(int value) { SetShared(&YatzyCommonData::NumberOfPlayers, value); }
    bool InAppDicePlay() const { return Shared().Common.InAppDicePlay.value_or(false); }
    void SetInAppDicePlay(bool on) { SetShared(&YatzyCommonData::InAppDicePlay, on); }
    bool PlayAgainstDevice() const { return Shared().Common.PlayAgainstDevice.value_or(false); }
    void SetPlayAgainstDevice(bool on) { SetShared(&YatzyCommonData::PlayAgainstDevice, on); }
    bool PlayAgainstDevice_Active() const {
        return InAppDicePlay() && PlayAgainstDevice() && !IsSheet() && !IsForced();
    }
    bool IsYatzy() const { return ::IsYatzy(GameType()); }
    bool IsYahtzee() const { return ::IsYahtzee(GameType()); }
    bool IsMaxi() const { return ::IsMaxi(GameType()); }
    bool IsForced() const { return ::IsForced(GameType()); }
    bool IsSheet() const { return ::IsSheet(GameType()); }

    // The rules of the current game type, likewise the host's on a joined device.
    int Bonus() const { return Rules().PointsForBonus; }
    void SetBonus(int value) { SetRule(&RuleData::PointsForBonus, value); }
    int BonusLimit() const { return Rules().LimitForBonus; }
    void SetBonusLimit(int value);
    int SmallStraightScore() const { return Rules().SmallStraightScore; }
    void SetSmallStraightScore(int value) { SetRule(&RuleData::SmallStraightScore, value); }
    int LargeStraightScore() const { return Rules().LargeStraightScore; }
    void SetLargeStraightScore(int value) { SetRule(&RuleData::LargeStraightScore, value); }
    int FullStraightScore() const { return Rules().FullStraightScore; }
    void SetFullStraightScore(int value) { SetRule(&RuleData::FullStraightScore, value); }
    int FullHouseScore() const { return Rules().FullHouseScore; }
    void SetFullHouseScore(int value) { SetRule(&RuleData::FullHouseScore, value); }
    int YahtzeeBonus() const { return Rules().YahtzeeBonus.value_or(100); }
    void SetYahtzeeBonus(int value) { SetRule(&RuleData::YahtzeeBonus, value); }
    bool AllowSamePairs() const { return Rules().AllowSamePairs.value_or(false); }
    void SetAllowSamePairs(bool on) { SetRule(&RuleData::AllowSamePairs, on); }
    bool AddDicesToYatzy() const { return Rules().AddDiceToYatzy; }
    void SetAddDicesToYatzy(bool on) { SetRule(&RuleData::AddDiceToYatzy, on); }
    bool CountAllDiceInPairsAndTriplets() const { return Rules().CountAllDice.value_or(false); }
    void SetCountAllDiceInPairsAndTriplets(bool on) { SetRule(&RuleData::CountAllDice, on); }
    eFullHousePosition FullHousePosition() const {
        return Rules().FullHousePosition.value_or(eFullHousePosition::BelowQuadruplet);
    }
    void SetFullHousePosition(eFullHousePosition value) { SetRule(&RuleData::FullHousePosition, value); }
    eChancePosition ChancePosition() const { return Rules().ChancePosition.value_or(eChancePosition::AboveYatzy); }
    void SetChancePosition(eChancePosition value) { SetRule(&RuleData::ChancePosition, value); }
    int AutoAdvance() const { return Rules().AutoAdvance.value_or(0); }
    void SetAutoAdvance(std::optional<int> seconds) {
        SetRule(&RuleData::AutoAdvance, seconds.value_or(AutoAdvanceNever));
    }
    bool ShowColumnMultiplier() const { return Rules().ShowColumnMultiplier.value_or(false); }
    void SetShowColumnMultiplier(bool on) { SetRule(&RuleData::ShowColumnMultiplier, on); }
    bool ShowRegisteredThrows() const { return Rules().ShowRegisteredThrows.value_or(false); }
    void SetShowRegisteredThrows(bool on) { SetRule(&RuleData::ShowRegisteredThrows, on); }
    bool AllowEntryInActivePlayerColumnOnly() const {
        return Rules().AllowEntryInActivePlayerColumnOnly.value_or(true);
    }
    void SetAllowEntryInActivePlayerColumnOnly(bool on) { SetRule(&RuleData::AllowEntryInActivePlayerColumnOnly, on); }
    bool PlayersTakeTurns() const { return IsSheet() || AllowEntryInActivePlayerColumnOnly(); }
    bool AllowSavedThrows() const { return Rules().AllowSavedThrows.value_or(false); }
    void SetAllowSavedThrows(bool on) { SetRule(&RuleData::AllowSavedThrows, on); }
    bool FullHouseAsDice() const { return FullHouseScore() != RuleData::FixedFullHouseScore; }
    int GetMultiplier(int column);
    void SetMultiplier(int column, int value);

    /// The par table of the current rules.
    const std::vector<DefaultValue>& DefaultValues() const;
    /// Rebuilds the par table.
    void GetDefaultValues() { defaultValues = ParTable(GameType(), Rules()); }
    /// The maximum table. It keeps the rules of its first use for the rest of the run.
    const std::vector<DefaultValue>& MaxValues() const;
    int Par(eCellType row) const { return ValueOf(DefaultValues(), row); }
    int Yatzy() const { return Par(eCellType::Yatzy); }

    // This device's own, also while it is joined.
    QString InfoDisplayedForVersion() const { return data.Common.InfoDisplayedForVersion; }
    void SetInfoDisplayedForVersion(const QString& text) { data.Common.InfoDisplayedForVersion = text; }
    QString NetworkName() const;
    void SetNetworkName(const QString& name) { data.Common.NetworkName = name; }
    QString AIName() const;
    void SetAIName(const QString& name) { data.Common.AIName = name; }
    /// Throw strength, and the gravity of the dice board.
    float DiceSpeed() const { return data.Common.DiceSpeed.value_or(DefaultDiceSpeed); }
    void SetDiceSpeed(float value) { data.Common.DiceSpeed = value; }
    eSuggestion ShowSuggestions() const;
    void SetShowSuggestions(eSuggestion when) { data.Common.ShowSuggestions = static_cast<int>(when); }

    // While players take turns each has skins of their own, and these four reach the active player's.
    QString Skin() { return SkinInUse(); }
    void SetSkin(const QString& id) { SkinInUse() = id; }
    QString DiceSkin();
    void SetDiceSkin(const QString& name) { DiceSkinInUse() = name; }
    /// One entry per player slot, always.
    std::vector<QString>& PlayerSkin();
    std::vector<QString>& PlayerDiceSkin();

signals:
    /// The settings file has been written.
    void Saved();
    /// The settings have been loaded or reset, and ask for this skin.
    void SkinRequested(const QString& id);

private:
    using RuleData = GameSettingsDataV3;

    const YatzySettingsDataV3& Shared() const { return serverdata ? *serverdata : data; }
    const RuleData& Rules() const { return Shared().RulesOf(GameType()); }

    template <class Field, class Value>
    void SetClientAffectingProperty(Field& field, const Value& value) {
        if (field == value)
            return;
        field = value;
        ++clientAffectingChangeCount;
        GetDefaultValues();
    }

    template <class Field, class Value>
    void SetShared(Field YatzyCommonData::*member, const Value& value) {
        if (!serverdata)
            SetClientAffectingProperty(data.Common.*member, value);
    }

    template <class Field, class Value>
    void SetRule(Field RuleData::*member, const Value& value) {
        if (!serverdata)
            SetClientAffectingProperty(data.RulesOf(GameType()).*member, value);
    }

    QString& SkinInUse();
    QString& DiceSkinInUse();

    bool LoadFromFile();
    void CompletePlayerSkins();

    std::optional<YatzySettingsDataV3> serverdata;  // the host's copy while this device is joined
    SkinDefaults skinDefaults;
    mutable std::vector<DefaultValue> defaultValues;
    mutable std::vector<DefaultValue> maxValues;
    int clientAffectingChangeCount = 0;
};
