#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"

/// One game file carried whole, in a saved game or to a joining device.
struct SingleFileBackup {
    QString FileName;
    bool Present = false;  // false means that the file must not exist
    QByteArray Data;

    static constexpr auto Stream =
        nrbf::Class("BackupRestore+SingleFileBackup", nrbf::Member("FileName", &SingleFileBackup::FileName),
                    nrbf::Member("Present", &SingleFileBackup::Present), nrbf::Member("Data", &SingleFileBackup::Data));
};

/// A saved game as it stands in its file.
struct BackupData {
    int Version = 2;
    std::vector<SingleFileBackup> DataFileBackups;
    std::optional<int> NumberOfPlayers;
    std::optional<eGameType> GameType;

    static constexpr auto Stream = nrbf::Class(
        "BackupRestore+BackupData", nrbf::Member("Version", &BackupData::Version),
        nrbf::Member("DataFileBackups", &BackupData::DataFileBackups),
        nrbf::Member("NumberOfPlayers", &BackupData::NumberOfPlayers), nrbf::Member("GameType", &BackupData::GameType));
};
