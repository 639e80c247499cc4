// The connect dialog's made-up pages, which the network tutorial shows without any traffic.
#include "net/MyNetworkManager.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "net/dialog/GameController_ConnectedClientEntry.h"
#include "net/discovery/MyNetworkDiscovery.h"

void GameController_ConnectModalPanel::SetTutorialStuff() {
    // While this is set, the dialog's Update leaves the list and the page alone, and its link
    // buttons emit signals for the tutorial.
    TutorialRunning = true;
    buttonsPanel->setVisible(false);
    if (!MyNetworkManager::Instance()->IsNetworkActive())
        MyNetworkDiscovery::Instance()->Stop();
    MyNetworkManager::Instance()->MyServers.clear();
}

void GameController_ConnectModalPanel::ResetTutorialStuff() {
    TutorialRunning = AdvertisePressDisabled = ConnectPressDisabled = false;
    nameField->SetInteractable(true);
    buttonsPanel->setVisible(true);
}

void GameController_ConnectModalPanel::TutorialConnectPanel() {
    nameField->SetText(Translate("Tutorial_Net_Name"));
    nameField->SetInteractable(false);
    // Filling in the field is not the user's edit, so HandleChangedName must not save on account
    // of it.
    nameChanged = false;
    ShowPage(ePage::Idle);
}

void GameController_ConnectModalPanel::TutorialAdvertisePanel1() {
    ShowPage(ePage::Hosting);
    ClearEntries();
}

QQuickItem* GameController_ConnectModalPanel::TutorialAdvertisePanel2() {
    // Cleared first, so that the made-up client is the front row that is returned. It has no
    // device behind it, hence the empty callback.
    ClearEntries();
    AddEntry()->PopulateData(Translate("Tutorial_Net_ClientName"), {});
    return clientsListPanel->Rows().front();
}

void GameController_ConnectModalPanel::TutorialConnectPanelWithServer() {
    // Set before ShowPage, which reads the list: one entry shows the first connect button and
    // hides the panel for no servers.
    MyNetworkManager::Instance()->MyServers = {{.Name = Translate("Tutorial_Net_ClientName")}};
    ShowPage(ePage::Idle);
}

void GameController_ConnectModalPanel::TutorialClientPanel() {
    ShowPage(ePage::Joined);
}
