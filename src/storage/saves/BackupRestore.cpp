#include "storage/saves/BackupRestore.h"

#include <QCollator>
#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/Culture.h"
#include "storage/saves/GameFiles.h"
#include "storage/saves/LoadedGameInfo.h"

namespace {

constexpr auto RestoreLocalFailure = "VelmorrinV2:BackupRestore.RestoreLocalGameIfTempFilePresent.Exception ({0})";

DataFolder& Files() {
    return Scene::Current().Files();
}

LoadedGameInfo& Marker() {
    return Scene::Current().Static<LoadedGameInfo>();
}

QString BackupFileName(const QString& name) {
    return name.endsWith(BackupRestore::Extension) ? name : name + BackupRestore::Extension;
}

/// Throws `FileError` when the file cannot be got at, and `nrbf::Error` when it is damaged.
BackupData ReadBackup(const QString& name) {
    auto backup = nrbf::Read<BackupData>(Files().Read(BackupFileName(name)));
    const int players = backup.NumberOfPlayers.value_or(1);
    if (players < 1 || players > Limits::PlayerSlots || !IsDefined(backup.GameType.value_or(eGameType::Yatzy)))
        throw nrbf::Error("the saved game has an impossible game type or number of players");
    if (!std::ranges::any_of(backup.DataFileBackups, GameFiles::IsGameFile, &SingleFileBackup::FileName))
        throw nrbf::Error("the saved game lists no game files");
    return backup;
}

/// Returns whether a setting changed.
bool AdoptSettings(const BackupData& backup) {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const bool otherType = backup.GameType && backup.GameType != settings.GameType();
    if (otherType) {
        settings.SetGameType(*backup.GameType);
        GameState::Instance()->GameTypeChanged = true;
    }
    const bool otherPlayers = backup.NumberOfPlayers && backup.NumberOfPlayers != settings.NumberOfPlayers();
    if (otherPlayers) {
        settings.SetNumberOfPlayers(*backup.NumberOfPlayers);
        GameState::Instance()->NumberOfPlayersChanged = true;
    }
    return otherType || otherPlayers;
}

/// A saved game brings its players, the computer too. Were the setting left to disagree, the settings dialog would
/// seat or unseat the computer in mid-game as it opens. Returns whether the setting changed.
bool AdoptComputer(const BackupData& backup) {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (settings.IsSheet() || settings.IsForced())
        return false;
    const bool hasComputer = GameFiles::HasComputer(backup.DataFileBackups, settings.NumberOfPlayers());
    if (hasComputer == settings.PlayAgainstDevice_Active())
        return false;
    settings.SetPlayAgainstDevice(hasComputer);
    return true;
}

/// What a load changes of the settings in memory, to be put back when its files do not reach the folder.
struct Shape {
    eGameType GameType;
    int NumberOfPlayers;
    bool PlayAgainstDevice;

    static Shape Of(const Yatzy_Settings& settings) {
        return {settings.GameType(), settings.NumberOfPlayers(), settings.PlayAgainstDevice()};
    }
    void PutBack(Yatzy_Settings& settings) const {
        settings.SetGameType(GameType);
        settings.SetNumberOfPlayers(NumberOfPlayers);
        settings.SetPlayAgainstDevice(PlayAgainstDevice);
    }
};

/// Inside the step that replaces them: the game that is going reaches the folder first, with the statistics that
/// wait for it, so that a stop on the way neither loses a game that has ended nor counts it in no place.
void ReplaceGameFiles(const std::vector<SingleFileBackup>& files) {
    emit BackupRestore::News()->GameFilesWanted();
    GameFiles::Apply(files);
}

/// The game files and the parked game's own file change in one step, so that a stop leaves the game parked or back,
/// never both. Throws when the parked game stays where it is.
BackupRestore::eParkedGame BringBackParkedGame() {
    const QString file = BackupFileName(BackupRestore::ClientFile);
    Log::Line("VelmorrinV2:BackupRestore.RestoreGame Name=[{0}]", BackupRestore::ClientFile);
    BackupData backup;
    try {
        backup = ReadBackup(file);
    } catch (const nrbf::Error& error) {
        Log::Error(RestoreLocalFailure, error.what());
        Files().SetAside(file);
        return BackupRestore::eParkedGame::SetAside;
    }
    DataFolder::Step step(Files());
    ReplaceGameFiles(backup.DataFileBackups);
    // Left in place, it would replace all that is played until the next start.
    Files().Delete(file);
    step.Commit();
    AdoptSettings(backup);
    return BackupRestore::eParkedGame::Back;
}

}  // namespace

BackupNews* BackupRestore::News() {
    return &Scene::Current().Static<BackupNews>();
}

QString BackupRestore::LoadedGame() {
    return Marker().DisplayName;
}

bool BackupRestore::LoadedGameChanged() {
    return Marker().IsChanged;
}

void BackupRestore::SetLoadedGameChanged(bool changed) {
    Marker().SetChanged(changed);
}

void BackupRestore::Clear() {
    Marker().Clear();
}

void BackupRestore::GetLoadedGameInfo() {
    Marker().Load();
}

QString BackupRestore::DisplayName(const QString& name) {
    return BackupFileEntry{BackupFileName(name)}.FileNameForDisplay();
}

bool BackupRestore::Exists(const QString& name) {
    return Files().Exists(BackupFileName(name));
}

bool BackupRestore::BackupGame(const QString& backupdisplayname) {
    Log::Line("VelmorrinV2:BackupRestore.BackupGame Name=[{0}]", backupdisplayname);
    return Guarded("VelmorrinV2:BackupRestore.BackupGame.Exception ({0})", [&] {
        const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
        // The saved game, the files that it is made from and the marker that names it change together: scores that
        // the folder could not take yet are in the saved game only once the folder has them too.
        const LoadedGameInfo marker = Marker();
        try {
            // The dialogs tell of a failure themselves.
            DataFolder::Step step(Files(), true);
            emit News()->GameFilesWanted();
            const BackupData backup{.DataFileBackups = GameFiles::Collect(),
                                    .NumberOfPlayers = settings.NumberOfPlayers(),
                                    .GameType = settings.GameType()};
            Files().Store(BackupFileName(backupdisplayname), backup);
            if (backupdisplayname == ClientFile)
                Marker().Clear();
            else
                Marker().SetName(DisplayName(backupdisplayname));
            step.Commit();
        } catch (...) {
            Marker() = marker;
            throw;
        }
    });
}

bool BackupRestore::RestoreGame(const QString& file, bool saveSettings, bool setLoadedGameInfo) {
    if (!Exists(file))
        return false;
    Log::Line("VelmorrinV2:BackupRestore.RestoreGame Name=[{0}]", file);
    return Guarded("VelmorrinV2:BackupRestore.RestoreGame.Exception ({0})", [&] {
        Yatzy_Settings& settings = *Yatzy_Settings::Instance();
        const BackupData backup = ReadBackup(file);
        GameFiles::CheckPlayable(backup.DataFileBackups, backup.GameType.value_or(settings.GameType()),
                                 backup.NumberOfPlayers.value_or(settings.NumberOfPlayers()));
        // The files, the settings that say how to read them and the marker change together, or not at all.
        const Shape shape = Shape::Of(settings);
        const LoadedGameInfo marker = Marker();
        try {
            // The dialogs tell of a failure themselves.
            DataFolder::Step step(Files(), true);
            ReplaceGameFiles(backup.DataFileBackups);
            bool settingsChanged = AdoptSettings(backup);
            settingsChanged |= AdoptComputer(backup);
            if (settingsChanged && saveSettings)
                settings.Save(false);
            if (setLoadedGameInfo)
                Marker().SetName(DisplayName(file));
            step.Commit();
        } catch (...) {
            shape.PutBack(settings);
            Marker() = marker;
            throw;
        }
        emit News()->GameFilesReplaced();
    });
}

bool BackupRestore::DeleteSavedGameFile(const QString& file) {
    Log::Line("VelmorrinV2:BackupRestore.DeleteSavedGameFile Name=[{0}]", file);
    return Guarded("VelmorrinV2:BackupRestore.DeleteSavedGameFile.Exception ({0})",
                   [&] { Files().Delete(BackupFileName(file)); });
}

bool BackupRestore::RemoveLoadedGame() {
    const QString file = LoadedGame();
    Log::Line("VelmorrinV2:BackupRestore.DeleteSavedGameFile Name=[{0}]", file);
    return Guarded("VelmorrinV2:BackupRestore.DeleteSavedGameFile.Exception ({0})", [&] {
        // The saved game and the marker that names it go together: a marker left alone would have New game offer to
        // save a game that is gone.
        const LoadedGameInfo marker = Marker();
        try {
            // The dialogs tell of a failure themselves.
            DataFolder::Step step(Files(), true);
            Files().Delete(BackupFileName(file));
            Marker().Clear();
            step.Commit();
        } catch (...) {
            Marker() = marker;
            throw;
        }
    });
}

std::vector<BackupRestore::BackupFileEntry> BackupRestore::GetBackupFileList() {
    QStringList names = Files().List('*' + Extension);
    std::ranges::stable_sort(names, QCollator(CurrentCulture()));
    std::vector<BackupFileEntry> entries;
    for (const QString& name : names) {
        if (!name.contains(ClientFile))
            entries.push_back({name});
    }
    return entries;
}

bool BackupRestore::IsGameParked() {
    return Exists(ClientFile);
}

bool BackupRestore::SaveLocalGameToTempFile() {
    if (IsGameParked()) {
        Log::Line("VelmorrinV2:BackupRestore.SaveLocalGameToTempFile [a game is parked already]");
        return false;
    }
    return BackupGame(ClientFile);
}

BackupRestore::eParkedGame BackupRestore::RestoreLocalGameIfTempFilePresent() {
    Log::Line("VelmorrinV2:BackupRestore.RestoreLocalGameIfTempFilePresent");
    if (!IsGameParked())
        return eParkedGame::Back;
    auto outcome = eParkedGame::Kept;
    Guarded(RestoreLocalFailure, [&] { outcome = BringBackParkedGame(); });
    // Whatever the files hold by now is what the screen has to show.
    emit News()->GameFilesReplaced();
    Clear();
    GameState::Instance()->GameTypeChanged = true;
    return outcome;
}

std::vector<SingleFileBackup> BackupRestore::GetGameDataFromServer() {
    Log::Line("VelmorrinV2:BackupRestore.GetBackupDataFromServer");
    std::vector<SingleFileBackup> entries;
    Guarded("VelmorrinV2:BackupRestore.GetBackupDataFromServer.Exception ({0})", [&] {
        // Read inside the step that writes the scores, so that the joining device gets all that the sheet shows, also
        // what the folder cannot take yet.
        DataFolder::Step step(Files());
        emit News()->GameFilesWanted();
        entries = GameFiles::Collect(Yatzy_Settings::Instance()->NumberOfPlayers());
        Guarded("VelmorrinV2:BackupRestore.GetBackupDataFromServer.Exception ({0})", [&] { step.Commit(); });
    });
    return entries;
}

bool BackupRestore::SaveServerGameOnClient(const std::vector<SingleFileBackup>& files, bool setChangeFlags) {
    Log::Line("VelmorrinV2:BackupRestore.SaveServerGameOnClient");
    return Guarded("VelmorrinV2:BackupRestore.SaveServerGameOnClient.Exception ({0})", [&] {
        DataFolder::Step step(Files());
        ReplaceGameFiles(files);
        step.Commit();
        if (setChangeFlags)
            GameState::Instance()->GameTypeChanged = true;
        emit News()->GameFilesReplaced();
    });
}
