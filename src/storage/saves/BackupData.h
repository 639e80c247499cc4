/*
 * Holds the game files whole, with the game type and number of players needed to read them.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/files/SingleFileBackup.h"
#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"

/// A saved game as it stands in its file.
struct BackupData {
    int Version = 2;
    std::vector<SingleFileBackup> DataFileBackups;
    // May be absent, as may the game type; `RestoreGame` then keeps to the current settings.
    std::optional<int> NumberOfPlayers;
    std::optional<eGameType> GameType;

    static constexpr auto Stream = nrbf::Class(
        "BackupRestore+BackupData", nrbf::Member("Version", &BackupData::Version),
        nrbf::Member("DataFileBackups", &BackupData::DataFileBackups),
        nrbf::Member("NumberOfPlayers", &BackupData::NumberOfPlayers), nrbf::Member("GameType", &BackupData::GameType));
};
