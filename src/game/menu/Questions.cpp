#include "game/menu/Questions.h"

#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/end/Fireworks.h"
#include "game/history/History.h"
#include "game/sheet/ProhibitedPanel.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "storage/dialogs/SavedGameActions.h"
#include "storage/saves/BackupRestore.h"

using Confirmation = GameController_GenericConfirmationModalPanel;

void Questions::AskForNewGame() {
    Fireworks::StopFireworks();
    GameController_Game* game = GameController_Game::Instance();
    // The link may end behind the question. A Yes about the host's game never clears the device's own.
    const auto newGame = [game, wasJoined = GameRouter::Current().IsClientConnectedToHost()] {
        wasJoined == GameRouter::Current().IsClientConnectedToHost() ? game->NewGame() : AskForNewGame();
    };
    const QString header = Translate("Confirmation_NewGame_Header");
    const QString message = Translate("Confirmation_NewGame_Text");
    const auto askWithOption = [&](Confirmation::Action option, const QString& term) {
        Confirmation::Instance()->OpenConfirmationPanelWithOption(
            newGame, std::move(option), header, message, SavedGameActions::TextAbout(term, BackupRestore::LoadedGame()),
            400, true, false);
    };

    if (BackupRestore::IsGameLoaded() && game->CheckGameEnded())
        askWithOption(SavedGameActions::RemoveLoadedGame, "LoadedGame_Finished_RemoveQuery_Text");
    else if (BackupRestore::IsGameLoaded() && BackupRestore::LoadedGameChanged())
        askWithOption(SavedGameActions::SaveLoadedGame, "LoadedGame_Changed_SaveQuery_Text");
    else
        Confirmation::Instance()->OpenConfirmationPanel(newGame, header, message, 300, true, false);
}

void Questions::AskForUndo(QQuickItem* pressed) {
    Fireworks::StopFireworks();
    // The sheet on screen is the game that has just been put away, and the host's is on its way.
    if (GameRouter::Current().IsJoining())
        return ProhibitedPanel::Refuse(pressed, ProhibitedPanel::Joining);
    const QString header = Translate("Undo_Header");
    if (History::Items().empty()) {
        return Confirmation::Instance()->OpenConfirmationPanel(nullptr, header, Translate("Undo_NothingToUndo"), 275,
                                                               true, false);
    }
    // The computer and other devices play on behind the question. A Yes never takes back what it did not name.
    const auto undo = [asked = History::Revision(), pressed] {
        asked == History::Revision() && !GameRouter::Current().IsJoining() ? History::Undo() : AskForUndo(pressed);
    };
    const QString message = Fill(Translate("Undo_Confirmation"), {{"_THROW_", History::Items().back().ToString()}});
    Confirmation::Instance()->OpenConfirmationPanel(undo, header, message, 320, false, false);
}
