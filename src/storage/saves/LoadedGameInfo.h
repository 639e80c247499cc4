#pragma once

#include <QString>

#include "platform/nrbf/Nrbf.h"

/// Remembers, across restarts, which saved game the current game came from and whether it has changed since.
/// A file that cannot be read is logged and nothing more: the marker in memory holds. One that cannot be written is
/// written again at every change until it can.
struct LoadedGameInfo {
    static inline const QString FileName = QStringLiteral("LoadedGame.dat");

    int Version = 1;
    QString DisplayName;  // empty while no saved game is loaded
    bool IsChanged = false;

    void SetName(const QString& displayName);
    /// Does nothing while no saved game is loaded.
    void SetChanged(bool isChanged);
    void Clear();
    void Load();

    static constexpr auto Stream = nrbf::Class("LoadedGameInfo", nrbf::Member("Version", &LoadedGameInfo::Version),
                                               nrbf::Member("DisplayName", &LoadedGameInfo::DisplayName),
                                               nrbf::Member("IsChanged", &LoadedGameInfo::IsChanged));

private:
    void Save() const;
    static void Remove();
    static void Retry();
};
