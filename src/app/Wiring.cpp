/*
 * Connects the app's parts when its component awakes. The network manager and the active turn are
 * first named as the services that the game and the dice board ask for. Then signals of the game,
 * the network and the dialogs are tied to the objects that answer them.
 */
#include "app/Wiring.h"

#include "ai/driver/GameController_AI.h"
#include "game/ActiveTurn.h"
#include "game/GameController_Game.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/ConnectNews.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"
#include "settings-dialog/SettingsNews.h"
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"
#include "settings-dialog/tutorials/GameController_NetworkTutorial.h"

void Wiring::Awake() {
    GameRouter::Provide(MyNetworkManager::Instance());
    DiceRouter::Provide(MyNetworkManager::Instance());
    DiceTurn::Provide(ActiveTurn::Instance());

    // Fetched once and captured as a plain pointer, so the computer player has to outlive these
    // connections.
    GameController_AI* computer = GameController_AI::Instance();
    ActiveTurn::Instance()->computer = computer;
    On(GameController_Game::Instance(), &GameController_Game::ComputerTurnBegan, [computer] { computer->Play(); });
    On(GameController_Game::Instance(), &GameController_Game::GameReplaced, [computer] { computer->OnGameReplaced(); });

    // The panel is looked up when the signal arrives, not while wiring. The connect panel and the
    // tutorials below do the same.
    On(GameController_Game::Instance(), &GameController_Game::SettingsRequested,
       [] { GameController_SettingsModalPanel::Instance()->OpenSettingsPanel(); });
    // Existing may give null, and then there is no dialog to prepare; Instance is not used here.
    On(MyNetworkManager::Instance(), &MyNetworkManager::LeftHost, [] {
        if (auto* settingsDialog = GameController_SettingsModalPanel::Existing())
            settingsDialog->Prepare();
    });
    On(GameController_Game::Instance(), &GameController_Game::ConnectRequested,
       [] { GameController_ConnectModalPanel::Instance()->OpenPanel(); });
    On(SettingsNews::Current(), &SettingsNews::DiceTutorialRequested,
       [] { GameController_DiceTutorial::Instance()->StartTutorial(); });
    On(ConnectNews::Current(), &ConnectNews::NetworkTutorialRequested,
       [] { GameController_NetworkTutorial::Instance()->StartTutorial(); });
}
