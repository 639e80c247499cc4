/*
 * Connects each menu entry to the dialog, question or signal behind it, and moves the window in
 * and out. Awake pairs the buttons with plain functions, and a press closes the menu before its
 * function runs. Opening and closing share one tween, which publishes its position through the
 * slide property.
 */
#include "game/menu/GameController_Menu.h"

#include <cmath>

#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/end/Fireworks.h"
#include "game/history/GameController_HistoryModalPanel.h"
#include "game/menu/Questions.h"
#include "look/help/GameController_HelpModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/dialogs/GameController_LoadGameModalPanel.h"
#include "storage/dialogs/GameController_SaveGameModalPanel.h"
#include "storage/dialogs/GameController_StatisticsModalPanel.h"

namespace {

void Button_History_Click() {
    Fireworks::StopFireworks();
    GameController_HistoryModalPanel::Instance()->OpenHistoryPanel();
}

void Button_LoadGame() {
    GameController_LoadGameModalPanel::Instance()->OpenLoadGamePanel();
}

void Button_SaveGame() {
    GameController_SaveGameModalPanel::Instance()->OpenSaveGamePanel();
}

void Button_Statistics_Click() {
    Fireworks::StopFireworks();
    GameController_StatisticsModalPanel::Instance()->OpenStatisticsPanel();
}

// Connecting and the settings leave here as signals of the game object, so the menu needs to know
// nothing of the screens that answer them.
void Button_Connect_Click() {
    emit GameController_Game::Instance()->ConnectRequested();
}

void Button_Settings_Click() {
    Fireworks::StopFireworks();
    emit GameController_Game::Instance()->SettingsRequested();
}

void Button_Help_Click() {
    Fireworks::StopFireworks();
    GameController_HelpModalPanel::Instance()->OpenHelpPanel(GameController_HelpModalPanel::About);
}

}  // namespace

void GameController_Menu::Awake() {
    ModalPanel::Awake();
    Offer(newGameButton, Questions::AskForNewGame);
    // Offer takes a plain function pointer, which a lambda with captures cannot become. That is
    // why the button is reached through Instance().
    Offer(undoButton, [] { Questions::AskForUndo(Instance()->undoButton); });
    Offer(historyButton, Button_History_Click);
    Offer(loadButton, Button_LoadGame);
    Offer(saveButton, Button_SaveGame);
    Offer(statisticsButton, Button_Statistics_Click);
    Offer(connectButton, Button_Connect_Click);
    Offer(settingsButton, Button_Settings_Click);
    Offer(helpButton, Button_Help_Click);
}

void GameController_Menu::Offer(UiButton* entry, void (*action)()) {
    On(entry, &UiButton::Clicked, [this, action] {
        // Closing comes first, so that the menu is no longer the open panel when the action opens
        // its own.
        ClosePanel();
        action();
    });
}

void GameController_Menu::OpenMenuPanel() {
    Show();
    PopupHelper::SkinWindow(popup->popupWindowObject);
    PopupHelper::SkinTexts(popup->popupContentObject);
    gameTypeText->SetText(
        PopupHelper::GetGameTypeList().value(PopupHelper::GetGameTypeIndex(Yatzy_Settings::Instance()->GameType())));

    // A joined device plays the host's game, which is the host's to keep. Its own statistics it may look at.
    for (UiButton* entry : {loadButton, saveButton})
        entry->SetInteractable(!GameRouter::Current().IsClientConnectedToHost());
    SlideTo(1);
}

void GameController_Menu::ClosePanel() {
    ModalPanel::ClosePanel();
    SlideTo(0);
}

// Starts from wherever the window stands, so a menu closed halfway does not jump. Closed at 0.6,
// it runs from 0.6 to 0, and still takes the full SlideSeconds.
void GameController_Menu::SlideTo(double target) {
    // An earlier slide that went on running would write its own values to slide between those of
    // the new one.
    sliding.Cancel();
    // The start is copied into the step. Reading slide there instead would measure each step from
    // the result of the last one.
    const auto step = [this, from = slide, target](double progress) {
        slide = std::lerp(from, target, progress);
        emit Slid();
    };
    sliding = Scene::Current().Tasks().Tween(SlideSeconds, QEasingCurve::OutCubic, this, step);
}
