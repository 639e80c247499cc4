#include "game/menu/Questions.h"

#include "game/GameController_Game.h"
#include "game/end/Fireworks.h"
#include "game/history/History.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "storage/saves/BackupRestore.h"

namespace {

using Confirmation = GameController_GenericConfirmationModalPanel;

QString AboutLoadedGame(const QString& term) {
    return Fill(Translate(term), {{"_GAME_", BackupRestore::LoadedGame()}});
}

/// While this notice is open, the dialog does not go on to the new game.
void ReportFailure(const QString& term) {
    Confirmation::Instance()->OpenConfirmationPanel(nullptr, Translate("Confirmation_NewGame_Header"),
                                                    AboutLoadedGame(term), 275, true, true);
}

void RemoveGame_Confirmed() {
    if (BackupRestore::IsGameLoaded() && !BackupRestore::RemoveLoadedGame())
        ReportFailure("NewGame_RemoveFailed");
}

void SaveGame_Confirmed() {
    if (BackupRestore::IsGameLoaded() && !BackupRestore::BackupGame(BackupRestore::LoadedGame()))
        ReportFailure("NewGame_SaveFailed");
}

}  // namespace

void Questions::AskForNewGame() {
    Fireworks::StopFireworks();
    GameController_Game* game = GameController_Game::Instance();
    const auto newGame = [game] { game->NewGame(); };
    const QString header = Translate("Confirmation_NewGame_Header");
    const QString message = Translate("Confirmation_NewGame_Text");
    const auto askWithOption = [&](Confirmation::Action option, const QString& term) {
        Confirmation::Instance()->OpenConfirmationPanelWithOption(newGame, std::move(option), header, message,
                                                                  AboutLoadedGame(term), 400, true, false);
    };

    if (BackupRestore::IsGameLoaded() && game->CheckGameEnded())
        askWithOption(RemoveGame_Confirmed, "LoadedGame_Finished_RemoveQuery_Text");
    else if (BackupRestore::IsGameLoaded() && BackupRestore::LoadedGameChanged())
        askWithOption(SaveGame_Confirmed, "LoadedGame_Changed_SaveQuery_Text");
    else
        Confirmation::Instance()->OpenConfirmationPanel(newGame, header, message, 300, true, false);
}

void Questions::AskForUndo() {
    Fireworks::StopFireworks();
    const QString header = Translate("Undo_Header");
    if (History::Items().empty()) {
        return Confirmation::Instance()->OpenConfirmationPanel(nullptr, header, Translate("Undo_NothingToUndo"), 275,
                                                               true, false);
    }
    // The computer and other devices play on behind the question. A Yes never takes back what it did not name.
    const auto undo = [asked = History::Revision()] { asked == History::Revision() ? History::Undo() : AskForUndo(); };
    const QString message = Fill(Translate("Undo_Confirmation"), {{"_THROW_", History::Items().back().ToString()}});
    Confirmation::Instance()->OpenConfirmationPanel(undo, header, message, 320, false, false);
}
