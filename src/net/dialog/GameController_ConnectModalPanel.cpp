/*
 * Runs the connect dialog, which has one page for an idle device, one for a host and one for a
 * joined device. SetNetworkState picks the page from the router's role, so it is called when the
 * dialog opens and again after hosting starts or stops or the host is left. On an idle device,
 * discovery fills the router's MyServers list, Update thins it out, and the connect buttons mirror
 * it by index. The router's signals bring up notices or refresh the page. During the tutorial the
 * link buttons only emit signals, and the link is left alone.
 */
#include "net/dialog/GameController_ConnectModalPanel.h"

#include <algorithm>

#include "look/Tools.h"
#include "look/help/HelpPages.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/ConnectNews.h"
#include "net/dialog/GameController_ConnectedClientEntry.h"
#include "net/discovery/MyNetworkDiscovery.h"
#include "net/player/Player.h"
#include "rules/settings/Yatzy_Settings.h"

using Panel = GameController_ConnectModalPanel;

namespace {

constexpr double ServerLifetime = 10;  // seconds without an answer
// Anyone on the network can make hosts up.
constexpr size_t MostServers = 64;
// Beyond these, the notice would not fit on a screen in landscape.
constexpr qsizetype MostUnheardNamed = 5;

MyNetworkManager& Router() {
    return *MyNetworkManager::Instance();
}

MyNetworkDiscovery& Finder() {
    return *MyNetworkDiscovery::Instance();
}

void Notify(const QString& header, const QString& message) {
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel({}, header, message, 300, true,
                                                                                    true);
}

void SayJoinFailed() {
    Notify(Translate("MultiUser_JoinFailed_Header"),
           Fill(Translate("MultiUser_JoinFailed_Text"), {{"_DEVICE_", Router().MyServer}}));
}

void SaySharedGameEnded(const QStringList& unheardChanges) {
    // Still the name that Join noted, although the link is gone by now.
    const std::pair<QString, QString> host{"_DEVICE_", Router().MyServer};
    QString message = Fill(Translate("MultiUser_GameEnded_Text"), {host});
    if (!unheardChanges.isEmpty()) {
        message += "\n\n" + Fill(Translate("MultiUser_GameEnded_Unheard"), {host});
        // The smaller number is taken because first() must not be asked for more lines than there
        // are. With 7 changes, 5 are named and the closing line counts the other 2.
        for (const QString& line : unheardChanges.first(std::min(unheardChanges.size(), MostUnheardNamed)))
            message += "\n" + line;
        if (unheardChanges.size() > MostUnheardNamed)
            message += "\n" + Format(Translate("MultiUser_GameEnded_More"), unheardChanges.size() - MostUnheardNamed);
    }
    Notify(Translate("MultiUser_GameEnded_Header"), message);
}

void StartLooking() {
    // If discovery cannot start, the exception is logged and the dialog still opens, with no hosts
    // to show.
    Guarded("VelmorrinV2: GameController_ConnectModalPanel.SetNetworkState exception: {0}", [] {
        Finder().StartLooking();
        Log::Line("VelmorrinV2: GameController_ConnectModalPanel.SetNetworkState [Discovery started]");
    });
}

}  // namespace

void Panel::Awake() {
    // Not the base's, since the tutorial keeps the dialog open.
    On(popup, &PopupView::dismissed, &Panel::Button_Close_Pressed);
    On(closeButton, &UiButton::Clicked, &Panel::Button_Close_Pressed);
    On(helpButton, &UiButton::Clicked, &Panel::Button_Help_Click);
    On(tutorialButton, &UiButton::Clicked, [this] {
        HandleChangedName();
        emit ConnectNews::Current()->NetworkTutorialRequested();
    });
    On(advertiseButton, &UiButton::Clicked, &Panel::Button_StartServer_Click);
    On(stopAdvertiseButton, &UiButton::Clicked, &Panel::Button_StopServer_Click);
    On(disconnectButton, &UiButton::Clicked, &Panel::Button_DisconnectFromServer_Click);
    On(nameField, &UiInputField::ValueChanged, &Panel::Name_Changed);
    connectButtons = FindAll<UiButton>(connectButtonsPanel);
    // Button idx stands for MyServers[idx], as ShowPage lays them out. The index is captured by
    // value, since the loop's variable is gone when the click comes.
    for (size_t idx = 0; idx < connectButtons.size(); ++idx)
        On(connectButtons[idx], &UiButton::Clicked, [this, idx] { Button_ConnectToServer_Click(idx); });

    On(&Finder(), &MyNetworkDiscovery::OnDiscoveryFound, &Panel::Network_ServerFound);
    // Only a flag is raised, and Update rebuilds the list, so several guests coming or going
    // within one frame cost one rebuild.
    On(&Router(), &MyNetworkManager::PlayersUpdated, [this] { PlayersUpdated = true; });
    On(&Router(), &MyNetworkManager::LeftHost, &Panel::OnLeftHost);
    On(&Router(), &MyNetworkManager::JoinFailed, SayJoinFailed);
    On(&Router(), &MyNetworkManager::SharedGameEnded, SaySharedGameEnded);
}

void Panel::OpenPanel() {
    SetNetworkState();
    PrepareNetworkName();
    Open({Tools::IsInLandscapeMode() ? 700.0 : 600.0, 780});
    scrollView->SetValue(1);
}

void Panel::ClosePanel() {
    Log::Line("VelmorrinV2: GameController_ConnectModalPanel.ClosePanel");
    // Discovery is stopped here only when there is no link; with one, it is left as it is.
    if (!Router().IsNetworkActive())
        Finder().Stop();
    // Others are let in only while the host has this dialog open: SetNetworkState turns this on
    // again at the next opening.
    Finder().NewConnectionsAllowed = false;
    ClearEntries();
    ModalPanel::ClosePanel();
}

void Panel::Update() {
    // The tutorial's hosts and clients are made up, and the steps below would expire or replace
    // them.
    if (TutorialRunning)
        return;
    if (!Router().IsNetworkActive())
        ExpireOneServer();
    // The role is tested first, so that the flag is not used up on a device that has no client
    // list to build.
    if (Router().IsServer() && std::exchange(PlayersUpdated, false))
        PrepareClientList();
}

/// Makes the open dialog do what suits the device's role: let others in, look for hosts, or neither.
void Panel::SetNetworkState() {
    // Emptied at each change of role, so hosts found earlier must answer again before they are
    // listed.
    Router().MyServers.clear();
    Finder().NewConnectionsAllowed = Router().IsServer();
    if (!Router().IsNetworkActive())
        StartLooking();
    SetConnectionButtons();
}

void Panel::SetConnectionButtons() {
    Log::Line(
        "VelmorrinV2: GameController_ConnectModalPanel.SetConnectionButtons [Hosting={0}, Joined={1}, Servers={2}]",
        Router().IsServer(), Router().IsClientConnectedToHost(), Router().MyServers.size());
    ShowConnectedTo(Router().MyServer);
    // Hosting has to be asked first, because a host's network is active too and would otherwise
    // get the page of a joined device.
    ShowPage(Router().IsServer() ? ePage::Hosting : Router().IsNetworkActive() ? ePage::Joined : ePage::Idle);
}

void Panel::ShowPage(ePage page) {
    connectPanel->setVisible(page == ePage::Idle);
    hostPanel->setVisible(page == ePage::Hosting);
    clientPanel->setVisible(page == ePage::Joined);
    // Showing the host's page asks for a fresh client list in the next Update. The other pages
    // leave a raised flag standing.
    PlayersUpdated |= page == ePage::Hosting;

    const std::vector<DiscoveryResponse>& servers = Router().MyServers;
    connectNoServersPanel->setVisible(servers.empty());
    for (size_t idx = 0; idx < connectButtons.size(); ++idx) {
        // With 3 servers, buttons 0 to 2 are shown and the rest hidden. Servers beyond the last
        // button stay in the list, and move up when earlier ones expire.
        connectButtons[idx]->setVisible(idx < servers.size());
        if (idx < servers.size())
            connectButtons[idx]->label->SetText(
                Fill(Translate("MultiUser_ConnectTo"), {{"_DEVICE_", servers[idx].Name}}));
    }
}

void Panel::ShowConnectedTo(const QString& hostName) {
    connectedToText->SetText(Fill(Translate("MultiUser_ConnectedTo"), {{"_DEVICE_", hostName}}));
}

void Panel::Network_ServerFound(const DiscoveryResponse& response) {
    Log::Line("VelmorrinV2: GameController_ConnectModalPanel.Network_ServerFound [Server={0}]", response.Name);
    std::vector<DiscoveryResponse>& servers = Router().MyServers;
    // Matched by id and not by name, so two hosts with the same name both get a button. A host
    // already listed only has its time renewed.
    const auto known = std::ranges::find(servers, response.serverId, &DiscoveryResponse::serverId);
    if (known != servers.end()) {
        known->LastUpdated = Scene::Current().Time();
    } else if (servers.size() < MostServers && !TutorialRunning) {
        // The time is this device's own clock, the same that ExpireOneServer compares with. Adding
        // at the end keeps the earlier hosts on their buttons.
        servers.emplace_back(response).LastUpdated = Scene::Current().Time();
        // Not SetNetworkState, which would empty the list again.
        SetConnectionButtons();
    }
}

void Panel::ExpireOneServer() {
    std::vector<DiscoveryResponse>& servers = Router().MyServers;
    const auto silent = std::ranges::find_if(servers, [](const DiscoveryResponse& server) {
        // A host last heard at 20 is kept at 30, where the difference is exactly 10, and goes in
        // the first check after that.
        return Scene::Current().Time() - server.LastUpdated > ServerLifetime;
    });
    if (silent == servers.end())
        return;
    // Logged before the erasing, which makes the iterator invalid. One host goes per call, so two
    // silent ones take two frames.
    Log::Line("VelmorrinV2: GameController_ConnectModalPanel.Update removing server {0}", silent->Name);
    servers.erase(silent);
    SetConnectionButtons();
}

void Panel::PrepareClientList() {
    Log::Line("VelmorrinV2: GameController_ConnectModalPanel.PrepareClientList");
    ClearEntries();
    for (const Player* guest : Player::Guests()) {
        // The callback keeps the device's own value and not the guest pointer, as that Player may
        // be gone by the time the button is used.
        AddEntry()->PopulateData(guest->Name, [device = guest->Owner()] {
            Log::Line("VelmorrinV2: GameController_ConnectModalPanel.RemoveConnectedClient_Confirmed");
            Scene::Current().Network().Disconnect(device);
        });
    }
}

GameController_ConnectedClientEntry* Panel::AddEntry() {
    noConnectedClientsText->setVisible(false);
    return clientsListPanel->Add<GameController_ConnectedClientEntry>();
}

void Panel::ClearEntries() {
    clientsListPanel->Clear();
    // The text for an empty list comes back here, and AddEntry hides it with the first row.
    noConnectedClientsText->setVisible(true);
}

void Panel::PrepareNetworkName() {
    nameField->SetText(Yatzy_Settings::Instance()->NetworkName());
    nameField->SetInteractable(true);
    // Must follow SetText, so that putting the stored name in the field does not count as an edit.
    nameChanged = false;
}

void Panel::Name_Changed(const QString& playerName) {
    // The settings get each change as it is typed, but saving waits for HandleChangedName.
    Yatzy_Settings::Instance()->SetNetworkName(playerName);
    nameChanged = true;
}

void Panel::HandleChangedName() {
    // Resetting the flag here means that one edit is saved once, whichever button is pressed
    // first.
    if (std::exchange(nameChanged, false))
        Yatzy_Settings::Instance()->Save(false);
}

void Panel::Button_StartServer_Click() {
    if (TutorialRunning) {
        if (!AdvertisePressDisabled)
            emit AdvertiseButtonPressedEvent();
        return;
    }
    HandleChangedName();
    // False when either step throws, as StartHost does when the device cannot listen.
    const bool isHosting =
        Guarded("VelmorrinV2: GameController_ConnectModalPanel.Button_StartServer_Click exception: {0}", [] {
            Finder().Advertise();
            Router().StartHost();
        });
    // Runs after a failure too: it reads the real role, so a failed start ends on the idle page
    // with discovery looking again.
    SetNetworkState();
    if (!isHosting)
        Notify(Translate("MultiUser_HostFailed_Header"), Translate("MultiUser_HostFailed_Text"));
}

void Panel::Button_StopServer_Click() {
    if (TutorialRunning) {
        emit StopAdvertiseButtonPressedEvent();
        return;
    }
    // The host must be stopped first, since SetNetworkState chooses the page by the role it finds.
    Router().StopHost();
    SetNetworkState();
}

void Panel::Button_ConnectToServer_Click(size_t idx) {
    if (TutorialRunning) {
        if (!ConnectPressDisabled) {
            ShowConnectedTo(Translate("Tutorial_Net_ClientName"));
            emit ConnectToServerButtonPressedEvent();
        }
        return;
    }
    HandleChangedName();
    // Join gets a reference into MyServers, so nothing that runs during the call may change that
    // list.
    Router().Join(Router().MyServers.at(idx));
    // Needed besides ClosePanel, which does not stop discovery once the link is active. The dialog
    // closes even when Join has refused, and the notice tells the user why nothing happened.
    Finder().Stop();
    ClosePanel();
}

void Panel::Button_DisconnectFromServer_Click() {
    if (TutorialRunning)
        emit DisconnectFromServerButtonPressedEvent();
    else
        Router().Leave();
}

void Panel::OnLeftHost() {
    // A closed dialog needs no refresh, because OpenPanel sets the state itself, and during the
    // tutorial a refresh would replace the page being shown.
    if (IsOpen() && !TutorialRunning)
        SetNetworkState();
}

void Panel::Button_Close_Pressed() {
    if (!TutorialRunning)
        ClosePanel();
}

void Panel::Button_Help_Click() {
    Log::Line("VelmorrinV2: GameController_ConnectModalPanel.Button_Help_Click");
    HelpPages::Open(HelpPages::ePage::Connections);
}
