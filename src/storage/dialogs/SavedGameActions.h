#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "storage/saves/BackupRestore.h"

/// The operations on saved games as a user orders them: one that fails says so in a notice, and returns false.
/// As the option of a question, that notice also keeps the confirmed action from running.
namespace SavedGameActions {

std::optional<std::vector<BackupRestore::BackupFileEntry>> List();
bool Save(const QString& name);
bool Load(const BackupRestore::BackupFileEntry& entry);
/// When it was the loaded saved game, none is loaded afterwards.
bool Delete(const BackupRestore::BackupFileEntry& entry);

void SaveLoadedGame();
void RemoveLoadedGame();

/// The term's text with that saved game's name in it.
QString TextAbout(const QString& term, const QString& name);

}  // namespace SavedGameActions
