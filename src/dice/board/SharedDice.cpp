// The dice in a shared game: their copies on joined devices, and their state as bytes.

#include <algorithm>
#include <stdexcept>

#include "dice/DiceRouter.h"
#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "platform/nrbf/Nrbf.h"
#include "rules/settings/Yatzy_Settings.h"

void GameController_DiceThrower::MakeDiceAvailableForClients() {
    if (!DiceRouter::Current().IsServer() || !Yatzy_Settings::Instance()->InAppDicePlay() || TutorialRunning)
        return;
    for (MyPhysicsDie* die : PhysicsDice) {
        // Dice that already have an id are skipped, so a repeated call spawns only the ones added
        // since.
        if (die->NetID != 0)
            continue;
        Guarded("VelmorrinV2: GameController_DiceThrower.MakeDiceAvailableForClients exception: {0}", [die] {
            die->NetID = DiceRouter::Current().Spawn(*die);
            Log::Line("VelmorrinV2: GameController_DiceThrower.MakeDiceAvailableForClients [name={0}, netId={1}]",
                      die->Name(), die->NetID);
        });
    }
}

void GameController_DiceThrower::MakeDiceUnavailableForClients() {
    if (!DiceRouter::Current().IsServer() || TutorialRunning)
        return;
    for (MyPhysicsDie* die : PhysicsDice)
        Unspawn(*die);
}

void GameController_DiceThrower::Unspawn(MyPhysicsDie& die) {
    if (die.NetID == 0)
        return;
    Log::Line("VelmorrinV2: GameController_DiceThrower.Unspawn [name={0}, netId={1}]", die.Name(), die.NetID);
    Guarded("VelmorrinV2: GameController_DiceThrower.Unspawn exception: {0}",
            [&] { DiceRouter::Current().Unspawn(die); });
    // Cleared after the router call and the log line, which still need the id. At 0, a second
    // Unspawn returns at once, and MakeDiceAvailableForClients may spawn the die anew.
    die.NetID = 0;
}

MyPhysicsDie* GameController_DiceThrower::AddSpawnedDie(quint32 netId) {
    // Checked before AddDie, so a refused die leaves the board unchanged.
    if (PhysicsDice.size() == BoardLayout::SlotCount)
        throw std::runtime_error("The host has spawned more dice than the board holds.");
    MyPhysicsDie* die = AddDie();
    die->NetID = netId;
    return die;
}

void GameController_DiceThrower::RemoveSpawnedDie(quint32 netId) {
    if (MyPhysicsDie* die = FindSpawnedDie(netId)) {
        RemoveDie(die);
        // The removed die may leave a gap: with slots 0, 1 and 2 held and the die in 1 gone, the
        // one in 2 moves down to 1. An unknown id changes nothing.
        CompactSaveArea(true);
    }
}

MyPhysicsDie* GameController_DiceThrower::FindSpawnedDie(quint32 netId) const {
    const auto found = std::ranges::find(PhysicsDice, netId, &MyPhysicsDie::NetID);
    // Every die that is not spawned carries the id 0, so a search for 0 could find an arbitrary
    // local die; it has to count as not found.
    return netId == 0 || found == PhysicsDice.end() ? nullptr : *found;
}

// A travelling die is told as it will be on arrival, since the receiver does not see the move.
std::vector<DiceState> GameController_DiceThrower::DiceStates() const {
    std::vector<DiceState> states;
    for (const MyPhysicsDie* die : PhysicsDice) {
        // HoldsSlot is used because IsSaved changes only on arrival. A die on its way to the save
        // area is told as saved, with its new slot; one on its way back is told as in play, with
        // NoSlot. SaveRotation is the rotation at the end of the move in both cases, and
        // ApplyDieState uses it for dice in play as well.
        states.push_back({.IsSaved = die->HoldsSlot(),
                          .PlayPosition = SerializableVector3::From(die->PlayPosition),
                          .PlayRotation = SerializableQuaternion::From(die->PlayRotation),
                          .SaveSlot = die->HoldsSlot() ? die->SaveSlot : MyPhysicsDie::NoSlot,
                          .NetID = die->NetID,
                          .Index = IndexOf(die),
                          .SaveRotation = SerializableQuaternion::From(die->Tween().Destination().rotation)});
    }
    return states;
}

QByteArray GameController_DiceThrower::GetDiceState() const {
    return nrbf::Write(DiceStates());
}

void GameController_DiceThrower::SetDiceState(const QByteArray& dicestate) {
    for (const DiceState& state : DiceState::Read(dicestate))
        SetNetworkDieState(state);
}

void GameController_DiceThrower::SetNetworkDieState(const DiceState& state) {
    MyPhysicsDie* die = FindSpawnedDie(state.NetID);
    Log::Line("VelmorrinV2: GameController_DiceThrower.SetNetworkDieState [NetID={0}, found={1}]", state.NetID,
              die != nullptr);
    if (die)
        ApplyDieState(*die, state);
}

// Serves both the states from the network, matched by id, and the ones kept by SaveDiceState,
// matched by index. The caller finds the die.
void GameController_DiceThrower::ApplyDieState(MyPhysicsDie& die, const DiceState& state) {
    die.IsSaved = state.IsSaved;
    die.PlayPosition = state.PlayPosition.ToVector();
    die.PlayRotation = state.PlayRotation.ToRotation();
    die.SaveSlot = state.IsSaved ? state.SaveSlot : MyPhysicsDie::NoSlot;
    if (state.IsSaved) {
        die.SetSaveBehavior();
        die.DisconnectFromSync();
        die.Place({savePositions.at(state.SaveSlot), state.SaveRotation.ToRotation()});
    } else if (!die.IsSynced()) {
        // Reached only by a die that is not synced yet; one that is already in sync keeps its
        // pose. The die is placed before it connects, so that the buffers are cleared with it
        // already at its new pose.
        die.Place({die.PlayPosition, state.SaveRotation.ToRotation()});
        die.SetPlayBehavior();
        die.ConnectToSync();
    }
}

// Only records the pose to which the die will later return, and does not move it. Unlike
// SetNetworkDieState, it throws on an unknown id.
void GameController_DiceThrower::SetDicePlayPositionAndRotation(const DiceState& state) {
    MyPhysicsDie* die = FindSpawnedDie(state.NetID);
    if (!die)
        throw std::out_of_range(Format("No die has the id {0}.", state.NetID).toStdString());
    die->SetName(Format("Die NetID_{0}", state.NetID));
    die->PlayPosition = state.PlayPosition.ToVector();
    die->PlayRotation = state.PlayRotation.ToRotation();
}

void GameController_DiceThrower::JoinRound(const RollState& hosts) {
    // Goes first because it clamps the host's count, from which the sum below is made.
    SetRollState(hosts.EState, hosts.NumberOfRollsMade);
    // This device missed the round's first throw. Each throw after the third has used up one saved throw already.
    const int thrown = rollState.NumberOfRollsMade + (rollState.RollInProcess ? 1 : 0);
    const bool allowsSavedThrows = Yatzy_Settings::Instance()->AllowSavedThrows();
    // A roll under way counts as thrown. With 1, 2 or 3 thrown the base is 2; with 5 thrown it is
    // 4. Saved throws are added on top if the setting allows them.
    AvailableRolls = std::max(2, thrown - 1) + (allowsSavedThrows ? DiceTurn::Current().GetSavedThrows() : 0);
    unusedThrowsClaimed = false;
    DisplayRollState({}, true);
}

void GameController_DiceThrower::SaveDiceState() {
    if (!Yatzy_Settings::Instance()->InAppDicePlay())
        return;
    // Must come before the loop. A die still heading for the save area has IsSaved false, so
    // StorePlayPosition would take its destination, the save slot, for its place in play.
    // Finishing the move runs the arrival code, which sets IsSaved.
    FinishMoves();
    for (MyPhysicsDie* die : PhysicsDice) {
        if (!die->IsSaved)
            die->StorePlayPosition();
    }
    savedDiceState = DiceStates();
}

void GameController_DiceThrower::RestoreDiceState() {
    // Taking the states out empties the store, so they are restored at most once, and a call with
    // nothing saved does nothing.
    const auto states = std::exchange(savedDiceState, std::nullopt);
    if (!states)
        return;
    Log::Line("VelmorrinV2: GameController_DiceThrower.RestoreDiceState");
    for (const DiceState& state : *states) {
        if (MyPhysicsDie* die = DieAt(state.Index))
            ApplyDieState(*die, state);
    }

    // The round is this device's now, whoever began it, and nobody is left to wait for.
    if (rollState.RollInProcess || rollState.EState == eState::Button_Roll_Pressed_AllDiceInPlayArea)
        RollDice();
    SetRoundController(true);
}

void GameController_DiceThrower::SetRoundController(bool isRoller) {
    ImTheRoller = rollState.RoundController = isRoller;
    rollState.SetState(rollState.EState);
    // Forced because neither the count nor the state has changed, while the labels depend on who
    // controls the round.
    DisplayRollState({}, true);
}

// The old dice go and the round state is reset before PrepareDice runs, with the dice camera off
// meanwhile. The display is forced, as the reset count and state may equal those last shown.
void GameController_DiceThrower::RestoreLocalDice() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.RestoreLocalDice");
    DisableDiceCamera();
    RemoveAllDice();
    rollState = {};
    PrepareDice();
    EnableDiceCamera();
    DisplayRollState({}, true);
}
