#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/end/Fireworks.h"
#include "game/end/GameController_EndGameModalPanel.h"
#include "game/history/History.h"
#include "game/modes/ScoringMode.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/saves/BackupRestore.h"
#include "storage/statistics/Statistics.h"

void GameController_Game::NewGame() {
    Guarded("VelmorrinV2:NewGame: Exception {0}", [this] {
        ClearGame();
        GameRouter::Current().SendNewGame();
    });
}

void GameController_Game::NewGameFromNetwork() {
    Guarded("VelmorrinV2:NewGameFromNetwork: Exception {0}", [this] { ClearGame(); });
}

void GameController_Game::ClearGame() {
    StopAutoAdvance(false);
    {
        // The marker of a loaded game goes with the scores of that game, and the statistics of a game that has just
        // ended with the scores that replace it.
        DataFolder::Step step(Scene::Current().Files());
        BackupRestore::Clear();
        ScoringMode::Current().Clear();
        ScoringMode::SaveIfDirty();
        // Should it fail, the cleared scores are written again at the rebuild.
        Guarded("VelmorrinV2:NewGame: Exception {0}", [&] { step.Commit(); });
    }
    History::Clear();
    WinnerInfoDisplayed = false;
    CurrentForcedRow = 0;
    PageChanged = true;
    emit GameReplaced();
}

bool GameController_Game::RecordGameEnd(const std::vector<ResultListItem>& results) {
    if (Yatzy_Settings::Instance()->IsSheet() && Yatzy_Settings::Instance()->InAppDicePlay())
        GameController_DiceThrower::Instance()->SetRollAllowed(true);
    // A joined device waits for the host's word.
    if (WinnerInfoDisplayed || GameRouter::Current().IsClientConnectedToHost())
        return false;
    // Marked first, so that whatever fails below, no later rebuild records the game again.
    WinnerInfoDisplayed = true;
    Statistics::Instance()->AddResults(results);
    return true;
}

void GameController_Game::GameEnded(const std::vector<ResultListItem>& results) {
    const EndGameData record = EndGameData::OfGame(results);
    GameController_EndGameModalPanel::Instance()->OpenEndGamePanel(record);
    Celebrate();
    if (GameRouter::Current().IsServer())
        GameRouter::Current().SendEndGame(nrbf::Write(record));
}

void GameController_Game::GameEndedFromNetwork(const QByteArray& data) {
    if (WinnerInfoDisplayed)
        return;
    const auto record = nrbf::Read<EndGameData>(data);
    WinnerInfoDisplayed = true;
    GameController_EndGameModalPanel::Instance()->OpenEndGamePanelForNetwork(record);
    Celebrate();
}

void GameController_Game::Celebrate() {
    Fireworks::StartFireworks();
    ScoringMode::Current().ShowSummaries();
}
