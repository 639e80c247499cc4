/*
 * Carries out what a user orders on saved games by calling `BackupRestore`, and turns a failure
 * into a notice. List, save, load and delete pass their outcome through `Report`, which hands it
 * back unchanged, so a caller can branch on it and need not tell the user again.
 */
#include "storage/dialogs/SavedGameActions.h"

#include "look/popups/GameController_GenericConfirmationModalPanel.h"

namespace {

/// Passes `succeeded` on, after a notice if it is false.
bool Report(bool succeeded, const QString& operation, const QString& name) {
    if (!succeeded) {
        // The operation's name becomes part of the term: "Load" gives SavedGame_Load_Failed_Header
        // and SavedGame_Load_Failed_Text. Renaming an operation therefore means renaming its terms
        // too.
        const QString terms = "SavedGame_" + operation + "_Failed_";
        GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
            nullptr, Translate(terms + "Header"), SavedGameActions::TextAbout(terms + "Text", name), 320, true, true);
    }
    return succeeded;
}

}  // namespace

std::optional<std::vector<BackupRestore::BackupFileEntry>> SavedGameActions::List() {
    // Stays unset when the listing throws, so a caller can tell a failure from an empty list,
    // which means that there are no saved games.
    std::optional<std::vector<BackupRestore::BackupFileEntry>> entries;
    Guarded("VelmorrinV2:BackupRestore.GetBackupFileList.Exception ({0})",
            [&] { entries = BackupRestore::GetBackupFileList(); });
    Report(entries.has_value(), "List", {});
    return entries;
}

bool SavedGameActions::Save(const QString& name) {
    return Report(BackupRestore::BackupGame(name), "Save", BackupRestore::DisplayName(name));
}

bool SavedGameActions::Load(const BackupRestore::BackupFileEntry& entry) {
    return Report(BackupRestore::RestoreGame(entry.FileName, true, true), "Load", entry.FileNameForDisplay());
}

bool SavedGameActions::Delete(const BackupRestore::BackupFileEntry& entry) {
    // The loaded game is known by its name without the extension, hence the comparison by display
    // name. It takes the other path because the marker has to be cleared together with the file.
    const bool deleted = entry.FileNameForDisplay() == BackupRestore::LoadedGame()
                             ? BackupRestore::RemoveLoadedGame()
                             : BackupRestore::DeleteSavedGameFile(entry.FileName);
    return Report(deleted, "Delete", entry.FileNameForDisplay());
}

void SavedGameActions::SaveLoadedGame() {
    if (BackupRestore::IsGameLoaded())
        Save(BackupRestore::LoadedGame());
}

void SavedGameActions::RemoveLoadedGame() {
    // The extension is needed for `Delete` to recognise the loaded game: the display name is cut
    // at the last dot, so a game called "a.b" would otherwise be compared as "a".
    if (BackupRestore::IsGameLoaded())
        Delete({BackupRestore::LoadedGame() + BackupRestore::Extension});
}

bool SavedGameActions::BringBackParkedGame() {
    const BackupRestore::eParkedGame outcome = BackupRestore::RestoreLocalGameIfTempFilePresent();
    Tell(outcome);
    return outcome == BackupRestore::eParkedGame::Back;
}

void SavedGameActions::Tell(BackupRestore::eParkedGame outcome) {
    if (outcome == BackupRestore::eParkedGame::Back)
        return;
    const QString terms = outcome == BackupRestore::eParkedGame::Kept ? "ParkedGame_Kept_" : "ParkedGame_SetAside_";
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
        nullptr, Translate(terms + "Header"), Translate(terms + "Text"), 320, true, true);
}

QString SavedGameActions::TextAbout(const QString& term, const QString& name) {
    return Fill(Translate(term), {{"_GAME_", name}});
}
