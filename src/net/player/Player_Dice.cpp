// The calls about the dice. Only the host runs the physics; the other devices' dice follow its dice.
#include <algorithm>

#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "net/MyNetworkManager.h"
#include "net/Names.h"
#include "net/player/Player.h"
#include "rules/settings/Yatzy_Settings.h"

using enum RollState::eState;

namespace {

GameController_DiceThrower& Board() {
    return *GameController_DiceThrower::Instance();
}

MyPhysicsDie& RequireDie(int idx) {
    wire::Require(idx >= 0 && idx < std::ssize(Board().PhysicsDice), "no die {0}", idx);
    return *Board().PhysicsDice[idx];
}

std::vector<DiceState> RequireDiceOfThisBoard(const QByteArray& dicestate) {
    std::vector<DiceState> dice = DiceState::Read(dicestate);
    for (const DiceState& die : dice)
        wire::Require(Board().FindSpawnedDie(die.NetID), "no die has the id {0}", die.NetID);
    return dice;
}

void RequireRound() {
    wire::Require(Board().rollState.RoundInProcess, "no round is under way");
}

/// The thrower's waits and moves are over, or it could not have thrown. This device's may be a moment behind.
void CatchUpWithThrower() {
    GameController_Game::Instance()->FinishAutoAdvance();
    if (Board().rollState.RoundInProcess)
        Board().FinishMoves();
}

}  // namespace

qint64 Player::Ticks() {
    return Scene::Current().Now().toMSecsSinceEpoch();
}

bool Player::MayThrow(int NumberOfRollsMade) const {
    const RollState& round = Board().rollState;
    const bool continuesOwnRound = MyNetworkManager::Instance()->roundOwner.NetID == NetID();
    return Yatzy_Settings::Instance()->InAppDicePlay() && !DiceTurn::Current().AI_Running() &&
           NumberOfRollsMade == round.NumberOfRollsMade &&
           (round.EState == WaitingForFirstRoll || (round.EState == WaitingForNextRoll && continuesOwnRound));
}

void Player::CmdButton_Roll_Pressed(const QByteArray& dicestate, int NumberOfRollsMade, const QString& deviceName,
                                    qint64 ticks) {
    Log::Line("VelmorrinV2: Player.CmdButton_Roll_Pressed [Name={0}, Netid={1}, Rolls={2}, Time={3}, Sent={4}]", Name,
              NetID(), NumberOfRollsMade, Ticks(), ticks);
    Names::RequireShort(deviceName);
    RequireDiceOfThisBoard(dicestate);
    if (!IsOwnedHere()) {
        CatchUpWithThrower();
        // Of two throws at once the first counts. The other device has begun its own, and must be put right.
        if (!MayThrow(NumberOfRollsMade)) {
            Log::Line("VelmorrinV2: Player.CmdButton_Roll_Pressed [Netid = {0}, out of turn]", NetID());
            isOutOfStep = true;
            return;
        }
    }
    MyNetworkManager::Instance()->roundOwner.SetOwner(deviceName, NetID());
    for (Player* guest : Guests())
        guest->WaitingForSync = NumberOfRollsMade == 0 && guest->hasGame;
    Relay<&Player::RpcButton_Roll_Pressed>(dicestate, deviceName, Ticks());
}

void Player::RpcButton_Roll_Pressed(const QByteArray& diceState, const QString& deviceName, qint64 ticks) {
    Log::Line("VelmorrinV2: Player.RpcButton_Roll_Pressed [Netid={0}, Time={1}, Sent={2}]", NetID(), Ticks(), ticks);
    Names::RequireShort(deviceName);
    const std::vector<DiceState> dice = RequireDiceOfThisBoard(diceState);
    CatchUpWithThrower();
    for (const DiceState& die : dice)
        Board().SetDicePlayPositionAndRotation(die);
    Board().Button_Roll_PressedFromNetwork(deviceName, false);
}

void Player::CmdReport_DiceSynced(qint64 ticks) {
    Log::Line("VelmorrinV2: Player.CmdReport_DiceSynced [Netid={0}, Time={1}, Sent={2}]", NetID(), Ticks(), ticks);
    // A device's first report comes when it has applied the game that it was sent. A throw that came after the game
    // is still to move its dice, and it reports again when they are in place.
    if (!std::exchange(isPlaying, true))
        return;
    WaitingForSync = false;
    HandleWaitingForSync();
}

void Player::HandleWaitingForSync() {
    if (Board().rollState.EState != Button_Roll_Pressed_AllDiceInPlayArea)
        return;
    Log::Line("VelmorrinV2: Player.HandleWaitingForSync 1");
    // A device that has not yet applied the game may never do so.
    const bool isWaiting =
        std::ranges::any_of(Guests(), [](const Player* guest) { return guest->WaitingForSync && guest->isPlaying; });
    Log::Line("VelmorrinV2: Player.HandleWaitingForSync 2");
    if (isWaiting)
        return;
    Log::Line("VelmorrinV2: Player.HandleWaitingForSync 3");
    Teleport();
    Local()->Send<&Player::RpcDisplayRollState>(int(Rolling), Board().rollState.NumberOfRollsMade, Ticks());
    Board().Roll();
    Log::Line("VelmorrinV2: Player.HandleWaitingForSync 4");
}

void Player::Teleport() {
    for (MyPhysicsDie* die : Board().PhysicsDice)
        die->Teleport();
}

void Player::RpcDisplayRollState(int state, int numberOfRolesMade, qint64 ticks) {
    Log::Line("VelmorrinV2: Player.RpcDisplayRollState [state={0}, rolls={1}, Sent={2}]", state, numberOfRolesMade,
              ticks);
    wire::Require(state >= 0 && state <= int(AllRollsMade_AllDiceAtSaveArea), "no state {0}", state);
    if (!IsOnHost())
        Board().SetRollState(RollState::eState(state), numberOfRolesMade);
}

void Player::AnnounceRoundOwner() {
    // A round that the host began while it was alone has no owner on record.
    const RoundOwner& owner = MyNetworkManager::Instance()->roundOwner;
    Local()->Send<&Player::RpcDisplayRoundOwner>(owner.NetID ? owner.Name : OwnName());
}

void Player::RpcDisplayRoundOwner(const QString& deviceName) {
    Names::RequireShort(deviceName);
    Board().DisplayRollState(deviceName);
}

void Player::CmdEndRoll() {
    Log::Line("VelmorrinV2: Player.CmdEndRoll");
    wire::Require(IsOwnedHere(), "only the host ends a roll");
    Relay<&Player::RpcEndRoll>();
}

void Player::RpcEndRoll() {
    Log::Line("VelmorrinV2: Player.RpcEndRoll");
    Board().EndRollFromNetwork();
}

void Player::CmdMoveDieToSaveArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: Player.CmdMoveDieToSaveArea [idx={0}, auto={1}]", idx, isAuto);
    // A die is kept with the face that it shows, and while others still roll, a copy may show an earlier one.
    RequireDie(idx).Teleport();
    isOutOfStep |= Board().rollState.RollInProcess;
    Relay<&Player::RpcMoveDieToSaveArea>(idx, isAuto);
}

void Player::RpcMoveDieToSaveArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: Player.RpcMoveDieToSaveArea [idx={0}, auto={1}]", idx, isAuto);
    Board().MoveDieToSaveAreaFromNetwork(&RequireDie(idx), isAuto);
}

void Player::CmdMoveDieToPlayArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: Player.CmdMoveDieToPlayArea [idx={0}, auto={1}]", idx, isAuto);
    RequireDie(idx);
    Relay<&Player::RpcMoveDieToPlayArea>(idx, isAuto);
}

void Player::RpcMoveDieToPlayArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: Player.RpcMoveDieToPlayArea [idx={0}, auto={1}]", idx, isAuto);
    Board().MoveDieToPlayArea(&RequireDie(idx), isAuto, true, false);
}

void Player::CmdButton_Take_Pressed() {
    Log::Line("VelmorrinV2: Player.CmdButton_Take_Pressed");
    if (!IsOwnedHere())
        RequireRound();
    Relay<&Player::RpcButton_Take_Pressed>();
}

void Player::RpcButton_Take_Pressed() {
    Log::Line("VelmorrinV2: Player.RpcButton_Take_Pressed");
    Board().Button_Take_PressedFromNetwork();
}

void Player::CmdButton_Register_Pressed() {
    Log::Line("VelmorrinV2: Player.CmdButton_Register_Pressed");
    if (!IsOwnedHere())
        RequireRound();
    Relay<&Player::RpcButton_Register_Pressed>();
}

void Player::RpcButton_Register_Pressed() {
    Log::Line("VelmorrinV2: Player.RpcButton_Register_Pressed");
    // The last die's arrival must not bring the Register button back.
    Board().FinishMoves();
    Board().Button_Register_PressedFromNetwork();
}
