// How the settings come and go: the file, the first start and a host's copy.
#include "rules/settings/Yatzy_Settings.h"

#include <QCoreApplication>

#include "platform/files/DataFolder.h"
#include "platform/files/UnsavedFiles.h"
#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/GameState.h"
#include "rules/Limits.h"
#include "rules/SaveTopics.h"
#include "rules/settings/SettingsStream.h"

// True means that the record came from the file. Without a usable one the defaults take its place
// and are written at once.
bool Yatzy_Settings::Load() {
    if (LoadFromFile())
        return true;
    SetDefaultValues();
    Save(false);
    return false;
}

bool Yatzy_Settings::LoadFromFile() {
    DataFolder& files = Scene::Current().Files();
    Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile [{0}]", files.PathOf(FileName));
    if (!files.Exists(FileName)) {
        Log::Line("VelmorrinV2: Yatzy_Settings.Load GameData not found ");
        return false;
    }
    Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile GameData found ");
    std::optional<StoredSettings> stored;
    // The reader fills stored while Decode runs. If it yields no record, the method leaves before
    // data is touched.
    files.Decode(
        FileName, [&](const QByteArray& bytes) { stored = ReadSettingsFile(bytes, skinDefaults); },
        "VelmorrinV2: Yatzy_Settings.Load exception: {0}");
    if (!stored)
        return false;

    // From here on the new record is in place, and one that was converted is completed before it
    // is written back.
    data = std::move(stored->Record);
    GetDefaultValues();
    CompletePlayerSkins();
    if (stored->Converted)
        Save(false);
    emit SkinRequested(Skin());
    GameState::Instance()->GameTypeChanged = true;
    return true;
}

void Yatzy_Settings::CompletePlayerSkins() {
    // Both tests come before the getters are called, since these fill in a missing list and would
    // hide that the file lacked it.
    if (!data.Appearence.PlayerSkin)
        Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile PlayerSkin == null");
    if (!data.Appearence.PlayerDiceSkin)
        Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile PlayerDiceSkin == null");
    PlayerDiceSkin();  // asking for a list completes it
    for (int slot = 0; const QString& skin : PlayerSkin())
        Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile PlayerSkin[{0}] == {1}", slot++, skin);
}

void Yatzy_Settings::SetDefaultValues() {
    Log::Line("VelmorrinV2: Yatzy_Settings.SetDefaultValues ");
    const QString firstSkin = QStringLiteral("MaterialMetal");
    // Each slot gets a skin, not just the three players set below, so a player who is added later
    // has one too.
    PlayerSkin().assign(Limits::PlayerSlots, firstSkin);
    SetSkin(firstSkin);
    PlayerDiceSkin().assign(Limits::PlayerSlots, DefaultDiceSkin);
    SetNumberOfPlayers(3);
    emit SkinRequested(Skin());

    SetGameType(eGameType::Yatzy);
    SetAllowSamePairs(false);
    SetBonus(50);
    SetBonusLimit(63);
    SetFullHousePosition(eFullHousePosition::BelowLargeStrike);
    SetChancePosition(eChancePosition::AboveYatzy);
    SetDiceSpeed(DefaultDiceSpeed);

    SetSkinDepth(5);
    SetShowRightHeaderColumn(true);
    SetVibrate(true);
    SetShowFireworks(true);
    SetPersonalizedTextLarge(false);
    SetShowSummary(true);
    SetAllowSwipeToChangeSkin(true);
    // Personal defaults, where there are some, overwrite the appearance set above, so this has to
    // follow the setters.
    if (skinDefaults.Personalized)
        skinDefaults.Personalized->ApplyTo(data.Appearence);
    data.Appearence.ResetPersonalizedExtras();
}

void Yatzy_Settings::Save(bool SetChangedFlag) {
    Log::Line("VelmorrinV2: Yatzy_Settings.Save");
    // Until it is written, the file is written again at every change, in full, as it is then.
    const auto retry = [] {
        // A retry runs later, so it looks the settings up anew and does nothing when there are
        // none, rather than hold on to this object.
        if (Yatzy_Settings* settings = Existing())
            settings->Save(false);
    };
    if (!UnsavedFiles::Current().Save(
            "VelmorrinV2: Yatzy_Settings.Save exception: {0}", SaveTopic::Settings, FileName,
            [&] { Scene::Current().Files().Store(FileName, data); }, retry))
        return;
    // After a failed write neither the signal nor the flag goes out. The retry passes false, so it
    // raises no flag either.
    Guarded("VelmorrinV2: Yatzy_Settings.Save exception: {0}", [&] {
        emit Saved();
        if (SetChangedFlag) {
            GameState::Instance()->SettingsChanged = true;
            Log::Line("VelmorrinV2: Yatzy_Settings.Save.After SettingsChanged");
        }
    });
}

// Asking has an effect: with version A noted and B running, the first call notes B and returns
// true, the next returns false. An older version counts as different too.
bool Yatzy_Settings::ShouldVersionInfoBeDisplayed() {
    const QString version = QCoreApplication::applicationVersion();
    if (version == InfoDisplayedForVersion())
        return false;
    SetInfoDisplayedForVersion(version);
    Save(false);
    return true;
}

QByteArray Yatzy_Settings::GetSettingsForServer() const {
    return SettingsToByteArray(data);
}

// The host's record goes into serverdata. Save and GetSettingsForServer read data, so they do not
// pass it on.
void Yatzy_Settings::SetSettingsForClient(const QByteArray& bytes, bool setChangedFlags) {
    serverdata = ByteArrayToSettings(bytes);
    GetDefaultValues();
    if (setChangedFlags)
        GameState::Instance()->PageChanged = true;
}
