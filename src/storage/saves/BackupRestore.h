#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "storage/saves/BackupData.h"

/// What `BackupRestore` tells the floors above it.
class BackupNews : public QObject {
    Q_OBJECT

signals:
    /// The game files are about to be copied or replaced, so scores that have not reached them yet must do so now, with
    /// the statistics of a game that they show finished.
    void GameFilesWanted();
    /// The game files hold another game now, so the history of the one on screen is void.
    void GameFilesReplaced();
};

/// Copies the game files whole: to and from saved games, the parking place, and the devices of a shared game.
/// An operation that returns a bool logs its own errors and tells whether it succeeded.
class BackupRestore {
public:
    using SingleFileBackup = ::SingleFileBackup;
    using BackupData = ::BackupData;

    /// One listed saved game.
    struct BackupFileEntry {
        QString FileName;

        QString FileNameForDisplay() const { return FileName.left(FileName.lastIndexOf('.')); }
    };

    static inline const QString Extension = QStringLiteral(".vnbackup");
    /// The saved game in which the device's own game is parked during a shared game or the dice tutorial.
    static inline const QString ClientFile = QStringLiteral("#clientdata#");

    static BackupNews* News();

    // The loaded-game marker.
    static QString LoadedGame();
    static bool IsGameLoaded() { return !LoadedGame().isEmpty(); }
    static bool LoadedGameChanged();
    static void SetLoadedGameChanged(bool changed);
    static void Clear();
    static void GetLoadedGameInfo();

    // Saved games. A name may come with or without the extension.
    static QString DisplayName(const QString& name);
    static bool Exists(const QString& name);
    /// Replaces any saved game of that name, and marks it as the loaded one.
    static bool BackupGame(const QString& backupdisplayname);
    /// A saved game that is missing, damaged or cannot be written out changes nothing.
    static bool RestoreGame(const QString& file, bool saveSettings, bool setLoadedGameInfo);
    static bool DeleteSavedGameFile(const QString& file);
    /// Deletes the loaded saved game, after which none is loaded.
    static bool RemoveLoadedGame();
    /// In the device's alphabetical order. Throws `FileError` when the folder cannot be listed.
    static std::vector<BackupFileEntry> GetBackupFileList();

    /// What became of a parked game when it was to come back.
    enum class eParkedGame {
        Back,      // or there was none
        Kept,      // it could not be read or written back, and waits for the next start
        SetAside,  // it could not be decoded, and lies beside as a damaged file
    };

    /// Whether a game is parked and waits to come back. The game files then hold someone else's.
    static bool IsGameParked();
    /// True when the device's own game is safe, so that the game files may be replaced. Refuses while a game is
    /// parked: what the files hold then may be a game of the user's too, and only one can wait.
    [[nodiscard]] static bool SaveLocalGameToTempFile();
    static eParkedGame RestoreLocalGameIfTempFilePresent();

    /// The game files of the players in use. Empty when one of them cannot be read.
    static std::vector<SingleFileBackup> GetGameDataFromServer();
    static bool SaveServerGameOnClient(const std::vector<SingleFileBackup>& files, bool setChangeFlags);
};
