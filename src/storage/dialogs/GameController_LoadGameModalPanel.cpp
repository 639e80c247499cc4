/*
 * Fills a dialog with one row for each saved game, and acts when a row reports that its game has
 * been loaded or deleted. A load closes the dialog, while a deletion fetches the list again and
 * rebuilds the rows.
 */
#include "storage/dialogs/GameController_LoadGameModalPanel.h"

#include "rules/GameState.h"
#include "storage/dialogs/GameController_SavedGameEntry.h"
#include "storage/dialogs/SavedGameActions.h"

void GameController_LoadGameModalPanel::OpenLoadGamePanel() {
    const auto entries = SavedGameActions::List();
    // No list at all keeps the dialog shut, whereas an empty one opens it with the notice.
    if (!entries)
        return;
    Open({600, 420}, true);
    PopulateData(*entries);
    scrollView->SetValue(1);
}

void GameController_LoadGameModalPanel::ClosePanel() {
    gamesList->Clear();
    ModalPanel::ClosePanel();
}

void GameController_LoadGameModalPanel::PopulateData(const std::vector<BackupRestore::BackupFileEntry>& entries) {
    gamesList->Clear();
    noSavedGamesText->setVisible(entries.empty());
    for (const BackupRestore::BackupFileEntry& entry : entries) {
        gamesList->Add<GameController_SavedGameEntry>()->PopulateData(
            entry, [this] { LoadAction(); }, [this] { DeleteAction(); });
    }
}

void GameController_LoadGameModalPanel::LoadAction() {
    GameState::Instance()->GameTypeChanged = true;
    ClosePanel();
}

void GameController_LoadGameModalPanel::DeleteAction() {
    // If the list can't be had again, closing avoids showing a game that is gone.
    if (const auto entries = SavedGameActions::List())
        PopulateData(*entries);
    else
        ClosePanel();
}
