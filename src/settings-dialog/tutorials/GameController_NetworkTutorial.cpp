/*
 * Walks the user through sharing a game on prepared pages of the connect dialog, then on a fake
 * settings panel. `Tell` names the next stage directly, while `Await` ties it to a button signal
 * of the dialog. The dialog's window is hidden for the first three stages, which are text alone,
 * and `Stage_Name` shows it again. `Stage_SameRules` closes the dialog and moves on to the
 * settings. `StopTutorial` clears up after whichever stage was reached and reopens the connect
 * dialog.
 */
#include "settings-dialog/tutorials/GameController_NetworkTutorial.h"

#include "game/BackKey.h"
#include "game/GameController_Game.h"
#include "look/skins/ActiveSkin.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "platform/scene/Stage.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"

namespace {

using Self = GameController_NetworkTutorial;
using Connect = GameController_ConnectModalPanel;
using enum Tutorial_Popup::ePosition;

constexpr Tutorial::Place LeftOrBottom{Left, Bottom};
constexpr double MenuIconPadding = 20;

Connect* Dialog() {
    return Connect::Instance();
}

GameController_Game& Game() {
    return *GameController_Game::Instance();
}

void ShowDialogWindow(bool shown) {
    Dialog()->popup->popupWindowObject->setVisible(shown);
}

void ShowLinkIcon(bool shown) {
    // The flag has to be set first, since `SetMenuIcon` is what brings the icon in line with it.
    Game().ShowLinkIconForTutorial = shown;
    Game().SetMenuIcon();
}

}  // namespace

void GameController_NetworkTutorial::StartTutorial() {
    // Noted before `Update` begins to hide the dice, so that `StopTutorial` shows them again only
    // if they were visible.
    diceCameraActive = Game().diceCamera->isVisible();
    Dialog()->SetTutorialStuff();
    ShowDialogWindow(false);
    Begin(&Self::Stage_Welcome);
}

void GameController_NetworkTutorial::Update() {
    // Every frame, since a page rebuild shows the dice again.
    if (IsRunning())
        Game().diceCamera->setVisible(false);
}

// A stop can come at any stage, so the traces of all of them are undone. After the last stage
// `ResetTutorialStuff` and `CloseFakePanel` have already run once, so both must bear a second
// call.
void GameController_NetworkTutorial::StopTutorial() {
    Tutorial::StopTutorial();
    modalBackgroundPanelObject->setVisible(false);
    ShowLinkIcon(false);
    Dialog()->ResetTutorialStuff();
    // `Existing` rather than `Instance`, since a tour stopped before `Stage_SameRules` has opened
    // no fake panel and need not create one to close it.
    if (auto* settings = GameController_SettingsModalPanel::Existing())
        settings->CloseFakePanel();
    Dialog()->OpenPanel();
    // Needed when the stop comes before `Stage_Name`, with the window still hidden from the start.
    ShowDialogWindow(true);
    Game().diceCamera->setVisible(diceCameraActive);
}

void GameController_NetworkTutorial::ShowSettings(bool showGameTab) {
    auto* settings = GameController_SettingsModalPanel::Instance();
    settings->OpenFakeSettingsPanel(showGameTab);
    // The layout has to be settled before `AreaIn` measures the tabs, or the area kept clear could
    // be that of an unfinished layout.
    Scene::Current().Screen().SettleLayouts();
    KeepClear(AreaIn(shield, settings->tabsPanel));
}

void GameController_NetworkTutorial::Stage_Welcome() {
    // Each lock is lifted only by the stage that asks for the press: advertising in
    // `Stage_ConnectButtons2`, connecting in `Stage_ConnectToServer`.
    Dialog()->AdvertisePressDisabled = Dialog()->ConnectPressDisabled = true;
    Tell("Tutorial_Net_Welcome_Message", Middle, &Self::Stage_AllSeeTheSame);
}

void GameController_NetworkTutorial::Stage_AllSeeTheSame() {
    Tell("Tutorial_Net_AllSeeTheSame_Message", Middle, &Self::Stage_ProtocolOwner);
}

void GameController_NetworkTutorial::Stage_ProtocolOwner() {
    Tell("Tutorial_Net_ProtocolOwner_Message", Middle, &Self::Stage_Name);
}

void GameController_NetworkTutorial::Stage_Name() {
    ShowDialogWindow(true);
    Dialog()->TutorialConnectPanel();
    Highlight(Dialog()->nameField);
    Tell("Tutorial_Net_Name_Message", LeftOrBottom, &Self::Stage_ConnectButtons1);
}

void GameController_NetworkTutorial::Stage_ConnectButtons1() {
    Highlight(Dialog()->connectNoServersPanel);
    Tell("Tutorial_Net_ConnectButtons1_Message", LeftOrBottom, &Self::Stage_ConnectButtons2);
}

void GameController_NetworkTutorial::Stage_ConnectButtons2() {
    Dialog()->AdvertisePressDisabled = false;
    Offer(Dialog()->advertiseButton);
    Ask("Tutorial_Net_ConnectButtons2_Message", LeftOrBottom);
    Await(Dialog(), &Connect::AdvertiseButtonPressedEvent, &Self::Stage_AdvertisePage1);
}

void GameController_NetworkTutorial::Stage_AdvertisePage1() {
    Dialog()->TutorialAdvertisePanel1();
    Highlight(Dialog()->advertisePageText);
    Tell("Tutorial_Net_AdvertisePage1_Message", LeftOrBottom, &Self::Stage_AdvertisePage2);
}

void GameController_NetworkTutorial::Stage_AdvertisePage2() {
    // The call prepares the second page and also returns what is to be highlighted on it.
    Highlight(Dialog()->TutorialAdvertisePanel2());
    Tell("Tutorial_Net_AdvertisePage2_Message", LeftOrBottom, &Self::Stage_StopAdvertise);
}

void GameController_NetworkTutorial::Stage_StopAdvertise() {
    Offer(Dialog()->stopAdvertiseButton);
    Ask("Tutorial_Net_StopAdvertise_Message", {Left, Center});
    Await(Dialog(), &Connect::StopAdvertiseButtonPressedEvent, &Self::Stage_ConnectToServer);
}

void GameController_NetworkTutorial::Stage_ConnectToServer() {
    // Has to come first: `front()` below needs at least one connect button, and this page is the
    // one with a server.
    Dialog()->TutorialConnectPanelWithServer();
    Dialog()->ConnectPressDisabled = false;
    Offer(Dialog()->connectButtons.front());
    Ask("Tutorial_Net_ConnectToServer_Message", LeftOrBottom);
    Await(Dialog(), &Connect::ConnectToServerButtonPressedEvent, &Self::Stage_Icon);
}

void GameController_NetworkTutorial::Stage_Icon() {
    Dialog()->TutorialClientPanel();
    ShowLinkIcon(true);
    Highlight(Game().Headers[0]->icon, MenuIconPadding);
    Tell("Tutorial_Net_MenuIcon_Message", LeftOrBottom, &Self::Stage_DisconnectFromServer);
}

void GameController_NetworkTutorial::Stage_DisconnectFromServer() {
    Offer(Dialog()->disconnectButton);
    Ask("Tutorial_Net_DisconnectFromServer_Message", LeftOrBottom);
    Await(Dialog(), &Connect::DisconnectFromServerButtonPressedEvent, &Self::Stage_SameRules);
}

void GameController_NetworkTutorial::Stage_SameRules() {
    // The dialog's tutorial state is reset before it closes, and the link icon goes off as well,
    // so the settings stages start without leftovers of the made-up connection.
    Dialog()->ResetTutorialStuff();
    Dialog()->ClosePanel();
    // The back key stops the tour only for as long as the connect dialog is part of it.
    BackKey::Current().insteadOfQuitting = nullptr;
    ShowLinkIcon(false);
    ShowSettings(true);
    Tell("Tutorial_Net_SameRules_Message", LeftOrBottom, &Self::Stage_Appearence);
}

void GameController_NetworkTutorial::Stage_Appearence() {
    ShowSettings(false);
    Tell("Tutorial_Net_Appearence_Message", LeftOrBottom, &Self::Stage_EndTutorial);
}

void GameController_NetworkTutorial::Stage_EndTutorial() {
    GameController_SettingsModalPanel::Instance()->CloseFakePanel();
    // The colour is read at this moment, so the background matches the skin in use when the last
    // stage begins.
    modalBackgroundPanelObject->SetColor(CurrentSkin().Popup_Background_Color);
    modalBackgroundPanelObject->setVisible(true);
    Tell("Tutorial_Net_EndTutorial_Message", Middle, &Self::StopTutorial, "Tutorial_EndTutorial_Button");
}
