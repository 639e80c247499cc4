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

/// Brings a parked game back, and says in a notice when it cannot. True when the user's own game is back, or none was
/// parked.
bool BringBackParkedGame();
/// The notice alone, for one who has to wait until the texts are in the user's language.
void Tell(BackupRestore::eParkedGame outcome);

/// The term's text with that saved game's name in it.
QString TextAbout(const QString& term, const QString& name);

}  // namespace SavedGameActions
