// Joining, and the payloads that the host hands over in slices: the whole game, the settings and the end of a game.
#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/history/History.h"
#include "net/MyNetworkManager.h"
#include "net/Names.h"
#include "net/discovery/MyNetworkDiscovery.h"
#include "net/payload/ClientInitData.h"
#include "net/player/Player.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/saves/BackupRestore.h"

namespace {

/// A receiver sees neither a wait that has begun nor a die on its way, so the host finishes both first.
ClientInitData CollectSettledGame() {
    GameController_Game::Instance()->FinishAutoAdvance();
    GameController_DiceThrower::Instance()->FinishMoves();
    return ClientInitData::Collect();
}

/// Runs `takeOver`, which reads a game of the host's and makes it this device's, and throws or gives false when it
/// cannot. A device that cannot read or store the host's game leaves, and so gets its own back: staying, it would play
/// on a game that is not the host's. The error still goes on to the log.
void TakeOverOrLeave(const std::function<bool()>& takeOver) {
    bool isTaken = false;
    try {
        isTaken = takeOver();
    } catch (const std::exception&) {
        Scene::Current().Network().StopClient();
        throw;
    }
    if (!isTaken)
        Scene::Current().Network().StopClient();
}

}  // namespace

Player::Footing Player::Footing::Now() {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    return {settings.NumberOfPlayers(), settings.InAppDicePlay(), settings.PlayAgainstDevice_Active(),
            History::Items().size()};
}

bool Player::Footing::Holds() const {
    const Footing now = Now();
    return now.players == players && now.hasDice == hasDice && now.hasComputer == hasComputer &&
           now.earlierEntries >= earlierEntries;
}

void Player::OnStartLocalPlayer() {
    Log::Line("VelmorrinV2: Player.OnStartLocalPlayer [Netid = {0}]", NetID());
    ID = MyNetworkDiscovery::Instance()->ServerId;
    Name = OwnName();
    if (IsOnHost()) {
        hasGame = isPlaying = true;
        GameController_DiceThrower::Instance()->MakeDiceAvailableForClients();
        return;
    }
    GameController_Game::Instance()->HandleChanges();  // writes the latest entry
    if (BackupRestore::SaveLocalGameToTempFile())
        Send<&Player::CmdReportPlayer>(Name, ID);
    else
        Scene::Current().Network().StopClient();
}

void Player::CmdReportPlayer(const QString& name, qint64 id) {
    Names::RequireShort(name);
    ID = id;
    Name = name;
    MyNetworkManager::Instance()->NotePlayersUpdated();
    InitializeTarget();
    Log::Line("VelmorrinV2: Player.CmdReportPlayer [Name={0}]", name);
}

void Player::LateUpdate(double /*seconds*/) {
    if (IsOnHost() && !IsOwnedHere() && hasGame && (isOutOfStep || !footing.Holds()))
        InitializeTarget();
}

/// Sends the device the whole game. It counts as playing once it has said that it plays it.
void Player::InitializeTarget() {
    Log::Line("VelmorrinV2: Player.InitializeTarget [Netid = {0}]", NetID());
    ClientInitData game = CollectSettledGame();
    game.RollState->RoundController = MyNetworkManager::Instance()->roundOwner.NetID == NetID();
    for (const Chunk& chunk : Chunk::GetChunks(nrbf::Write(game))) {
        ++callsFromHost;
        Send<&Player::TargetInitializeClient>(nrbf::Write(chunk));
    }
    hasGame = true;
    NoteGameSent();
}

void Player::InitializeAllClients() {
    Log::Line("VelmorrinV2: Player.InitializeAllClients");
    // The game screen asks in the middle of its changes. The files and the dice are right once it is through.
    Scene::Current().Tasks().After(0, MyNetworkManager::Instance(), [] {
        if (!IsOnHost() || Guests().empty())
            return;
        Local()->RelayInSlices<&Player::RpcInitializeAll>(nrbf::Write(CollectSettledGame()));
        std::ranges::for_each(Guests(), &Player::NoteGameSent);
    });
}

void Player::NoteGameSent() {
    footing = Footing::Now();
    isOutOfStep = false;
    // The game has put the device's dice in place, so it has no arrival to report.
    WaitingForSync = false;
    Teleport();
    AnnounceRoundOwner();
    HandleWaitingForSync();
}

template <auto Call>
void Player::RelayInSlices(const QByteArray& payload) {
    for (const Chunk& chunk : Chunk::GetChunks(payload))
        Relay<Call>(nrbf::Write(chunk));
}

void Player::TargetInitializeClient(const QByteArray& data) {
    wire::Require(IsOwnedHere(), "the game of another device");
    TakeOverOrLeave([&] {
        const auto payload = chunks.Add(data);
        if (!payload)
            return true;
        Log::Line("VelmorrinV2: Player.TargetInitializeClient");
        const auto game = ClientInitData::Read(*payload);
        if (!hasGame)
            GameController_Game::Instance()->NewGameFromNetwork();
        if (!game.Apply())
            return false;
        const bool isFirst = !std::exchange(hasGame, true);
        MyNetworkManager::Instance()->AwaitsHostsGame = false;
        GameController_DiceThrower::Instance()->SetRoundController(game.RollState && game.RollState->RoundController);
        // The host counts this device as playing from this report on. Its dice lie where the host's game put them.
        if (isFirst)
            Send<&Player::CmdReport_DiceSynced>(Ticks());
        return true;
    });
}

void Player::RpcInitializeAll(const QByteArray& data) {
    TakeOverOrLeave([&] {
        const auto payload = chunks.Add(data);
        if (payload) {
            Log::Line("VelmorrinV2: Player.RpcInitializeAll");
            return ClientInitData::Read(*payload).Apply();
        }
        return true;
    });
}

void Player::SendSettingsToAll() {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (LastSentChangeCounter == settings.ClientAffectingChangeCount())
        return;
    const QByteArray bytes = settings.GetSettingsForServer();
    Log::Line("VelmorrinV2: Player.SendSettingsToAll [settings created]");
    RelayInSlices<&Player::RpcSetClientSettings>(bytes);
    LastSentChangeCounter = settings.ClientAffectingChangeCount();
    Log::Line("VelmorrinV2: Player.SendSettingsToAll [settings sent]");
}

void Player::RpcSetClientSettings(const QByteArray& data) {
    if (const auto payload = settingsChunks.Add(data)) {
        Log::Line("VelmorrinV2: Player.RpcSetClientSettings [settings received]");
        Yatzy_Settings::Instance()->SetSettingsForClient(*payload, true);
        Log::Line("VelmorrinV2: Player.RpcSetClientSettings [settings handled]");
    }
}

void Player::SendEndGame(const QByteArray& data) {
    RelayInSlices<&Player::RpcGameEnded>(data);
}

void Player::RpcGameEnded(const QByteArray& data) {
    if (const auto payload = chunks.Add(data)) {
        Log::Line("VelmorrinV2: Player.RpcGameEnded");
        GameController_Game::Instance()->GameEndedFromNetwork(*payload);
    }
}
