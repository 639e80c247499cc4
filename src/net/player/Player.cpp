#include "net/player/Player.h"

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "net/Names.h"
#include "rules/settings/Yatzy_Settings.h"

#define CALL(kind, name) RemoteCall::Of<&Player::name>(eCall::kind, "Player." #name)

const CallTable& Player::Calls() const {
    static const CallTable calls = {
        CALL(Command, CmdMakeThrow),
        CALL(Command, CmdUndoThrow),
        CALL(Command, CmdSetActivePlayer),
        CALL(Command, CmdStopAutoAdvance),
        CALL(Command, CmdSavedThrows),
        CALL(Command, CmdSetPlayerName),
        CALL(Command, CmdSwitchColumn),
        CALL(Command, CmdReportPlayer),
        CALL(Command, CmdSendNewGame),
        CALL(Command, CmdMoveDieToSaveArea),
        CALL(Command, CmdMoveDieToPlayArea),
        CALL(Command, CmdButton_Take_Pressed),
        CALL(Command, CmdButton_Register_Pressed),
        CALL(Command, CmdButton_Roll_Pressed),
        CALL(Command, CmdEndRoll),
        CALL(Command, CmdReport_DiceSynced),
        CALL(Command, CmdCallsSeen),
        CALL(ClientCall, RpcMakeThrow),
        CALL(ClientCall, RpcUndoThrow),
        CALL(ClientCall, RpcSetActivePlayerToAll),
        CALL(ClientCall, RpcStopAutoAdvanceToAll),
        CALL(ClientCall, RpcSavedThrows),
        CALL(ClientCall, RpcSetPlayerName),
        CALL(ClientCall, RpcSwitchColumn),
        CALL(ClientCall, RpcInitializeAll),
        CALL(ClientCall, RpcNewGame),
        CALL(ClientCall, RpcMoveDieToSaveArea),
        CALL(ClientCall, RpcMoveDieToPlayArea),
        CALL(ClientCall, RpcButton_Take_Pressed),
        CALL(ClientCall, RpcButton_Register_Pressed),
        CALL(ClientCall, RpcButton_Roll_Pressed),
        CALL(ClientCall, RpcEndRoll),
        CALL(ClientCallToAll, RpcDisplayRollState),
        CALL(ClientCallToAll, RpcDisplayRoundOwner),
        CALL(ClientCall, RpcSetClientSettings),
        CALL(ClientCall, RpcGameEnded),
        CALL(TargetCall, TargetInitializeClient),
    };
    return calls;
}

Player* Player::Local() {
    return dynamic_cast<Player*>(Scene::Current().Network().LocalPlayer());
}

std::vector<Player*> Player::All() {
    return Scene::Current().Network().Spawned<Player>();
}

std::vector<Player*> Player::Guests() {
    std::vector<Player*> guests = All();
    std::erase(guests, Local());
    return guests;
}

QString Player::OwnName() {
    return Names::ForSending(Yatzy_Settings::Instance()->NetworkName());
}

bool Player::IsOnHost() {
    return Scene::Current().Network().IsServerActive();
}

void Player::OnStartServer() {
    Log::Line("VelmorrinV2: Player.OnStartServer [Netid = {0}]", NetID());
}

void Player::OnStopServer() {
    Log::Line("VelmorrinV2: Player.OnStopServer [Netid = {0}]", NetID());
}

void Player::OnStartClient() {
    Log::Line("VelmorrinV2: Player.OnStartClient [Netid = {0}]", NetID());
}

void Player::OnStopClient() {
    Log::Line("VelmorrinV2: Player.OnStopClient [Netid = {0}]", NetID());
}

bool Player::Accepts(const RemoteCall& call) {
    if (IsOnHost()) {
        if (IsOwnedHere() || call.kind != eCall::Command)
            return true;  // it did not come over the network
        wire::Require(hasGame != call.Is<&Player::CmdReportPlayer>(), "a device reports first, and only once");
        // The others only watch the host's practice round. What they do would leave its tour waiting for ever.
        const bool isPractice = hasGame && GameController_DiceThrower::Instance()->TutorialRunning;
        if (isPractice && !call.Is<&Player::CmdReport_DiceSynced>()) {
            isOutOfStep = true;
            return false;
        }
    } else {
        Player* local = Local();
        wire::Require(local, "this device has not been let in");
        local->callsFromHost += call.kind != eCall::ClientCallToAll;
        // Until the host's game is here, the one on screen is this device's own.
        if (!local->hasGame && call.kind != eCall::TargetCall)
            return false;
    }
    // Calls that were made frames apart may arrive together, and each builds on what the one before has led to.
    GameController_Game::Instance()->HandleChanges();
    return true;
}

// A device that acted while calls were on their way to it applies the two in another order than everyone else.
void Player::CmdCallsSeen(quint32 count) {
    isOutOfStep |= count != callsFromHost;
}
