/*
 * Follows the link between this device and the others, and keeps the board, the round's owner and
 * the user's own game in step with it. Awake ties the link's signals to the handlers, so the start
 * methods below only set things up and the clearing away happens when the link reports its end.
 * For a joined device, Join sets the flags, the change list and the remembered player that
 * OnClientDisconnect later uses up, which is how it tells a failed join, a wished leave and a lost
 * game apart.
 */
#include "net/MyNetworkManager.h"

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "net/SharedDie.h"
#include "net/player/Player.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/dialogs/SavedGameActions.h"
#include "storage/saves/BackupRestore.h"

namespace {

Link& Network() {
    return Scene::Current().Network();
}

}  // namespace

void MyNetworkManager::Awake() {
    Link* link = &Network();
    link->SetTemplate(Link::PlayerTag, [] { return std::make_shared<Player>(); });
    link->SetTemplate(SharedDie::DieTag, [] { return std::make_shared<SharedDie>(); });
    On(link, &Link::ServerConnected,
       [](const QString& address) { Log::Line("VelmorrinV2: MyNetworkManager.OnServerConnect [{0}]", address); });
    On(link, &Link::ClientConnected,
       [](const QString& address) { Log::Line("VelmorrinV2: MyNetworkManager.OnClientConnect [{0}]", address); });
    On(link, &Link::ServerDisconnected, &MyNetworkManager::OnServerDisconnect);
    On(link, &Link::ServerStopped, &MyNetworkManager::OnStopServer);
    On(link, &Link::ClientDisconnected, &MyNetworkManager::OnClientDisconnect);
    // Connected on whatever device this is: SendSettingsToAll returns at once unless the device is
    // the host.
    On(Yatzy_Settings::Instance(), &Yatzy_Settings::Saved, &MyNetworkManager::SendSettingsToAll);
}

void MyNetworkManager::Update() {
    // The history's lines are read in the host's rules and while the entries are still there.
    if (IsClientConnectedToHost())
        unheard.Describe();
}

bool MyNetworkManager::IsServer() const {
    return Network().IsServerActive();
}

bool MyNetworkManager::IsClientConnectedToHost() const {
    // The second test keeps a host from counting as a client, so this and IsServer are never both
    // true.
    return Network().IsClientActive() && !IsServer();
}

bool MyNetworkManager::IsConnectedToSomeoneExceptMyself() const {
    // The host's own Player is in the list too: alone it gives a size of 1 and false, and the
    // first guest makes it 2 and true.
    return IsServer() ? Player::All().size() > 1 : Network().IsClientActive();
}

void MyNetworkManager::StartHost() {
    Log::Line("VelmorrinV2: MyNetworkManager.OnStartHost");
    Network().StartHost();
}

void MyNetworkManager::StopHost() {
    Log::Line("VelmorrinV2: MyNetworkManager.OnStopHost");
    // Must come first, while the dice are still on the board: the end of the server leads to
    // OnStopServer, which clears them.
    GameController_DiceThrower::Instance()->SaveDiceState();
    GameController_DiceThrower::Instance()->MakeDiceUnavailableForClients();
    Network().StopHost();
}

void MyNetworkManager::OnStopServer() {
    Log::Line("VelmorrinV2: MyNetworkManager.OnStopServer");
    roundOwner.ResetOwner();
    GameController_Game::Instance()->SetMenuIcon();
    GameController_DiceThrower::Instance()->ClearDice();
    GameController_DiceThrower::Instance()->PrepareDice();
}

void MyNetworkManager::NotePlayersUpdated() {
    GameController_Game::Instance()->SetMenuIcon();
    emit PlayersUpdated();
}

void MyNetworkManager::OnServerDisconnect(const QString& address, const QString& reason) {
    Log::Line("VelmorrinV2: MyNetworkManager.OnServerDisconnect [{0}: {1}]", address, reason);
    // Settled before the signal goes out, so that listeners find the round already in its new
    // hands.
    TakeRollOwnershipIfOwnerDisconnected();
    NotePlayersUpdated();
}

void MyNetworkManager::TakeRollOwnershipIfOwnerDisconnected() {
    Player* own = Player::Local();
    if (!own)
        return;
    // Runs whoever owned the round, since the return below skips only the change of owner.
    Player::HandleWaitingForSync();
    if (roundOwner.IsConnected())
        return;
    // AnnounceRoundOwner takes no arguments, so the new owner has to be in place before it is
    // called.
    roundOwner.SetOwner(Player::OwnName(), own->NetID());
    GameController_DiceThrower::Instance()->SetRoundController(true);
    Player::AnnounceRoundOwner();
}

void MyNetworkManager::Join(const DiscoveryResponse& host) {
    // Set even when the join is then refused, because the notice that JoinFailed brings up reads
    // the host's name from here.
    MyServer = host.Name;
    // Only one game can wait, and the files on screen may hold another of the user's.
    if (BackupRestore::IsGameParked()) {
        Log::Line("VelmorrinV2: MyNetworkManager.Join [a game is parked already]");
        return emit JoinFailed();
    }
    Log::Line("VelmorrinV2: MyNetworkManager.OnStartClient [{0}]", host.uri);
    Network().StartClient(host.uri);
    AwaitsHostsGame = true;
    // An earlier Leave must not make the end of this link look like the user's wish.
    isLeaving = false;
    unheard.Clear();
    // ThingsToDoOnRemoteClientWhenDisconnected puts this back when the link ends.
    ownActivePlayer = GameState::Instance()->ActiveUserIndex;
    // The host's dice will appear instead.
    GameController_DiceThrower::Instance()->DisableDiceCamera();
    GameController_DiceThrower::Instance()->RemoveAllDice();
}

void MyNetworkManager::Leave() {
    // Both flags are set before the link stops, because OnClientDisconnect reads them: with these
    // values it emits neither JoinFailed nor SharedGameEnded.
    AwaitsHostsGame = false;
    isLeaving = true;
    Network().StopClient();
}

void MyNetworkManager::OnClientDisconnect(const QString& address, const QString& reason) {
    Log::Line("VelmorrinV2: MyNetworkManager.OnClientDisconnect [{0}: {1}]", address, reason);
    const bool hasLeft = std::exchange(isLeaving, false);
    // Before the device's own game replaces the host's, and its history with it.
    const QStringList unheardChanges = unheard.Since(Network().FramesFromHost());
    unheard.Clear();
    const bool isOwnGameBack = ThingsToDoOnRemoteClientWhenDisconnected();
    emit LeftHost();
    // If the link drops before the host's game has come, this says JoinFailed; if it drops later,
    // SharedGameEnded follows only when the user's own game is back.
    if (std::exchange(AwaitsHostsGame, false))
        emit JoinFailed();
    else if (!hasLeft && isOwnGameBack)
        emit SharedGameEnded(unheardChanges);
}

bool MyNetworkManager::ThingsToDoOnRemoteClientWhenDisconnected() {
    auto* game = GameController_Game::Instance();
    game->SetMenuIcon();
    game->StopAutoAdvance(false);
    game->HideSuggestions();
    game->ActiveUserIndex = ownActivePlayer;
    Yatzy_Settings::Instance()->SetSettingsForClient({}, true);
    // What is parked is this link's: `Join` refuses while another game waits.
    const bool isOwnGameBack = SavedGameActions::BringBackParkedGame();
    GameController_DiceThrower::Instance()->RestoreLocalDice();
    // At once, so that nothing of the host's game is left in memory to be saved over the files.
    game->GameTypeChanged = true;
    game->HandleChanges();
    return isOwnGameBack;
}
