/*
 * Offers one dialog for three network roles, with a group of controls for each and ShowPage to
 * switch between them by an ePage value. Found hosts come in as DiscoveryResponse objects and are
 * offered on the buttons in connectButtons, while joined devices are listed as
 * GameController_ConnectedClientEntry rows. The network tutorial works on the same singleton
 * through its public flags and methods, and the signals tell listeners outside about presses.
 */
#pragma once

#include <vector>

#include "look/popups/ModalPanel.h"
#include "net/discovery/DiscoveryMessages.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiInputField.h"
#include "platform/ui/controls/UiList.h"
#include "platform/ui/controls/UiScrollView.h"

// A declaration is enough here, since AddEntry only returns a pointer to the row.
class GameController_ConnectedClientEntry;

/// Where the user names this device, hosts a shared game or joins one. It shows one of three pages, by the device's
/// role.
class GameController_ConnectModalPanel : public ModalPanel, public Singleton<GameController_ConnectModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiScrollView, scrollView)
    SCREEN_OBJECT(UiInputField, nameField)
    SCREEN_OBJECT(QQuickItem, buttonsPanel)
    SCREEN_OBJECT(UiButton, tutorialButton)
    SCREEN_OBJECT(UiButton, helpButton)
    SCREEN_OBJECT(UiButton, closeButton)

    SCREEN_OBJECT(QQuickItem, connectPanel)
    SCREEN_OBJECT(QQuickItem, connectButtonsPanel)
    SCREEN_OBJECT(QQuickItem, connectNoServersPanel)
    SCREEN_OBJECT(UiButton, advertiseButton)

    SCREEN_OBJECT(QQuickItem, hostPanel)
    SCREEN_OBJECT(UiText, advertisePageText)
    SCREEN_OBJECT(QQuickItem, noConnectedClientsText)
    SCREEN_OBJECT(UiList, clientsListPanel)
    SCREEN_OBJECT(UiButton, stopAdvertiseButton)

    SCREEN_OBJECT(QQuickItem, clientPanel)
    SCREEN_OBJECT(UiText, connectedToText)
    SCREEN_OBJECT(UiButton, disconnectButton)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;
    void Update() override;

    void OpenPanel();
    void ClosePanel() override;

    /// One for each of the first hosts found.
    std::vector<UiButton*> connectButtons;

    // ConnectTutorialPages.cpp: made-up pages for the network tutorial. Meanwhile a press only raises its event.
    bool TutorialRunning = false;
    // Kept apart from the flag below, so that hosting and joining can be blocked one at a time.
    bool AdvertisePressDisabled = false;
    bool ConnectPressDisabled = false;

    void SetTutorialStuff();
    void ResetTutorialStuff();
    void TutorialConnectPanel();
    void TutorialAdvertisePanel1();
    /// Gives the row of the made-up device.
    QQuickItem* TutorialAdvertisePanel2();
    void TutorialConnectPanelWithServer();
    void TutorialClientPanel();

signals:
    void AdvertiseButtonPressedEvent();
    void StopAdvertiseButtonPressedEvent();
    // It carries no index, so a listener learns that a host was chosen but not which one.
    void ConnectToServerButtonPressedEvent();
    void DisconnectFromServerButtonPressedEvent();

private:
    enum class ePage { Idle, Hosting, Joined };

    void SetNetworkState();
    void SetConnectionButtons();
    void ShowPage(ePage page);
    void ShowConnectedTo(const QString& hostName);
    // The parameter fits MyNetworkDiscovery::OnDiscoveryFound. A response from there already has
    // the sender's address in its uri, but its LastUpdated is still 0, because that field is not
    // sent.
    void Network_ServerFound(const DiscoveryResponse& response);
    void ExpireOneServer();
    void PrepareClientList();
    // PopulateData sets the row's name and delete action.
    GameController_ConnectedClientEntry* AddEntry();
    void ClearEntries();

    void PrepareNetworkName();
    void Name_Changed(const QString& playerName);
    void HandleChangedName();

    void Button_StartServer_Click();
    void Button_StopServer_Click();
    void Button_ConnectToServer_Click(size_t idx);
    void Button_DisconnectFromServer_Click();
    void Button_Close_Pressed();
    void Button_Help_Click();
    void OnLeftHost();

    bool PlayersUpdated = false;
    bool nameChanged = false;
};
