/*
 * Shows one saved game as a row with a button to load it and one to delete it. A press builds an
 * action that does the work and, if that succeeds, runs the callback given to PopulateData. The
 * action is handed to a confirmation dialog, so nothing is loaded or deleted by the press itself.
 */
#include "storage/dialogs/GameController_SavedGameEntry.h"

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "rules/GameState.h"
#include "storage/dialogs/SavedGameActions.h"

using SavedGameActions::TextAbout;

void GameController_SavedGameEntry::Awake() {
    On(loadButton, &UiButton::Clicked, &GameController_SavedGameEntry::Button_Load_Pressed);
    On(deleteButton, &UiButton::Clicked, &GameController_SavedGameEntry::Button_Delete_Pressed);
}

void GameController_SavedGameEntry::PopulateData(const BackupRestore::BackupFileEntry& entry,
                                                 Action confirmedLoadAction, Action confirmedDeleteAction) {
    Entry = entry;
    savedLoadAction = std::move(confirmedLoadAction);
    savedDeleteAction = std::move(confirmedDeleteAction);
    loadButton->label->SetText(entry.FileNameForDisplay());
    deleteButton->image->SetSprite(CurrentSkin().Icon_Trash);
    PopupHelper::SkinEntry(row);
}

void GameController_SavedGameEntry::Button_Load_Pressed() {
    const QString name = Entry.FileNameForDisplay();
    const QString loaded = BackupRestore::LoadedGame();
    // Loading the game that is already loaded is a revert. It gets its own wording and no offer to
    // save, even if that game has changed.
    const bool isRevert = BackupRestore::IsGameLoaded() && loaded == name;
    const bool leavesAnother = BackupRestore::IsGameLoaded() && !isRevert;

    const QString header = Translate("SavedGame_Load_Confirmation_Header");
    const QString message =
        TextAbout(isRevert ? "SavedGame_Revert_Confirmation_Text" : "SavedGame_Load_Confirmation_Text", name);
    // The question keeps its action longer than this row lives.
    const Action load = [entry = Entry, then = savedLoadAction] {
        // After a failure the callback is skipped, so the load dialog stays open.
        if (SavedGameActions::Load(entry))
            then();
    };
    auto* dialog = GameController_GenericConfirmationModalPanel::Instance();
    // Capturing by reference is enough here, since the helper is called before this method
    // returns. The `load` action itself is passed on as an argument.
    const auto askWithOption = [&](const Action& option, const char* term) {
        dialog->OpenConfirmationPanelWithOption(load, option, header, message, TextAbout(term, loaded), 400, true,
                                                false);
    };

    // The order decides when both hold: a loaded game that has ended and also changed gets the
    // question about removing it, not the one about saving. With no other game loaded, both tests
    // are skipped and the plain question is asked.
    if (leavesAnother && GameState::Instance()->CheckGameEnded())
        askWithOption(SavedGameActions::RemoveLoadedGame, "LoadedGame_Finished_RemoveQuery_WhenLoad_Text");
    else if (leavesAnother && BackupRestore::LoadedGameChanged())
        askWithOption(SavedGameActions::SaveLoadedGame, "LoadedGame_Changed_SaveQuery_WhenLoad_Text");
    else
        dialog->OpenConfirmationPanel(load, header, message, 300, true, false);
}

void GameController_SavedGameEntry::Button_Delete_Pressed() {
    // The entry and the callback are copied, not reached through `this`, because the load dialog
    // answers a deletion by clearing its rows, this one among them.
    const Action remove = [entry = Entry, then = savedDeleteAction] {
        if (SavedGameActions::Delete(entry))
            then();
    };
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
        remove, Translate("SavedGame_Delete_Confirmation_Header"),
        TextAbout("SavedGame_Delete_Confirmation_Text", Entry.FileNameForDisplay()), 360, true, true);
}
