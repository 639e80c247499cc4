#pragma once

#include <QString>
#include <vector>

#include "rules/GameType.h"
#include "rules/Limits.h"
#include "storage/saves/BackupData.h"

/// The twelve files that hold the current game, a column and a sheet per player slot, taken and replaced as a set.
namespace GameFiles {

bool IsGameFile(const QString& name);

/// All twelve, columns first. Those of the slots from `players` on count as absent. Throws `FileError`.
std::vector<SingleFileBackup> Collect(int players = Limits::PlayerSlots);

/// Writes the present entries and deletes the absent ones, in one step, so that two games are never mixed. The entries
/// come from a file or a peer, so any that names another file is passed over. Throws `FileError`.
void Apply(const std::vector<SingleFileBackup>& entries);

/// Throws `nrbf::Error` unless every carried file that such a game is played on can be read.
void CheckPlayable(const std::vector<SingleFileBackup>& entries, eGameType type, int players);

/// Whether the column of one of the first `players` is the computer's. Throws `nrbf::Error`.
bool HasComputer(const std::vector<SingleFileBackup>& entries, int players);

}  // namespace GameFiles
