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

void GameController_Menu::Awake() {
    ModalPanel::Awake();
    Offer(newGameButton, Questions::AskForNewGame);
    Offer(undoButton, Questions::AskForUndo);
    OfferQuietly(historyButton, [] { GameController_HistoryModalPanel::Instance()->OpenHistoryPanel(); });
    Offer(loadButton, [] { GameController_LoadGameModalPanel::Instance()->OpenLoadGamePanel(); });
    Offer(saveButton, [] { GameController_SaveGameModalPanel::Instance()->OpenSaveGamePanel(); });
    OfferQuietly(statisticsButton, [] { GameController_StatisticsModalPanel::Instance()->OpenStatisticsPanel(); });
    Offer(connectButton, [] { emit GameController_Game::Instance()->ConnectRequested(); });
    OfferQuietly(settingsButton, [] { emit GameController_Game::Instance()->SettingsRequested(); });
    OfferQuietly(helpButton, [] {
        GameController_HelpModalPanel::Instance()->OpenHelpPanel(GameController_HelpModalPanel::About);
    });
}

void GameController_Menu::Offer(UiButton* entry, std::function<void()> action) {
    On(entry, &UiButton::Clicked, [this, action] {
        ClosePanel();
        action();
    });
}

void GameController_Menu::OfferQuietly(UiButton* entry, std::function<void()> action) {
    Offer(entry, [action] {
        Fireworks::StopFireworks();
        action();
    });
}

void GameController_Menu::OpenMenuPanel() {
    Show();
    PopupHelper::SkinWindow(popup->popupWindowObject);
    PopupHelper::SkinTexts(popup->popupContentObject);
    gameTypeText->SetText(
        PopupHelper::GetGameTypeList().value(PopupHelper::GetGameTypeIndex(Yatzy_Settings::Instance()->GameType())));

    // A joined device plays the host's game, which is the host's to keep.
    for (UiButton* entry : {loadButton, saveButton, statisticsButton})
        entry->SetInteractable(!GameRouter::Current().IsClientConnectedToHost());
    SlideTo(1);
}

void GameController_Menu::ClosePanel() {
    ModalPanel::ClosePanel();
    SlideTo(0);
}

void GameController_Menu::SlideTo(double target) {
    sliding.Cancel();
    const auto step = [this, from = slide, target](double progress) {
        slide = std::lerp(from, target, progress);
        emit Slid();
    };
    sliding = Scene::Current().Tasks().Tween(SlideSeconds, QEasingCurve::OutCubic, this, step);
}
