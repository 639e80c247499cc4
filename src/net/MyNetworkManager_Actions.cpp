// What the user does, on its way to the other devices.
#include "dice/board/GameController_DiceThrower.h"
#include "dice/view/DiceBoardScreen.h"
#include "game/sheet/ProhibitedPanel.h"
#include "net/MyNetworkManager.h"
#include "net/Names.h"
#include "net/SharedDie.h"
#include "net/player/Player.h"
#include "rules/GameState.h"

namespace {

GameController_DiceThrower& Board() {
    return *GameController_DiceThrower::Instance();
}

/// This device's object, while there is a game that it shares with others.
Player* Sharing() {
    Player* local = Player::Local();
    // Callers must expect null: before this device has its Player or its game, and while it is the
    // only one in the list. A second Player is what makes sending worthwhile.
    return local && local->HasGame() && Player::All().size() > 1 ? local : nullptr;
}

// The Player method is fixed at compile time, so each use names its command in the angle brackets.
// Without a partner nothing is sent and nothing is reported, which lets the methods below call it
// whatever the device's role.
template <auto Command, class... Arguments>
void Share(const Arguments&... arguments) {
    if (Player* local = Sharing())
        local->Act<Command>(arguments...);
}

/// Between the start of a link and the making of this device's object, an entry stays on this device.
void NoteIfPlayerMissing(const char* operation) {
    // This only writes to the log. The caller carries on, and Share then sends nothing, as it
    // needs the same Player.
    if (Scene::Current().Network().IsClientActive() && !Player::Local())
        Log::Line("VelmorrinV2: MyNetworkManager.{0} [Player object not found]", operation);
}

}  // namespace

void MyNetworkManager::MakeThrow(const NetworkThrow& nt) {
    Log::Line("VelmorrinV2: MyNetworkManager.MakeThrow [Name={0}, Value={1}, Column={2}]", nt.Name, nt.Value,
              nt.Column);
    NoteIfPlayerMissing("MakeThrow");
    // The caller's throw is left as it is; only the copy gets the shortened name. A name of 70
    // characters travels as its first 64.
    NetworkThrow sent = nt;
    sent.Name = Names::ForSending(nt.Name);
    Share<&Player::CmdMakeThrow>(sent);
    // The entry is stamped with the number of frames heard so far. If that is 12, the host's next
    // frame makes it 13, and the entry no longer counts as unheard.
    if (IsOwnChangeInHostsGame())
        unheard.NoteEntry(Scene::Current().Network().FramesFromHost());
}

void MyNetworkManager::UndoThrow(const HistoryItem& undone) {
    // Applying another device's undo comes through here as well, and without this return it would
    // be sent round again.
    if (NetworkThrowInProgress)
        return;
    Log::Line("VelmorrinV2: MyNetworkManager.UndoThrow");
    NoteIfPlayerMissing("UndoThrow");
    Share<&Player::CmdUndoThrow>();
    // The undone item is handed over because its text may no longer be found in the history.
    if (IsOwnChangeInHostsGame())
        unheard.NoteUndo(Scene::Current().Network().FramesFromHost(), undone);
}

bool MyNetworkManager::IsOwnChangeInHostsGame() const {
    // While the device is still joining, an entry belongs to the user's own game, and during a
    // remote undo the change is somebody else's. Neither should be listed when the link fails.
    return IsClientConnectedToHost() && !IsJoining() && !NetworkThrowInProgress;
}

void MyNetworkManager::SwitchColumns(int fromIndex, int toIndex) {
    Log::Line("VelmorrinV2: MyNetworkManager.SwitchColumns [fromIndex={0}, toIndex={1}]", fromIndex, toIndex);
    Share<&Player::CmdSwitchColumn>(fromIndex, toIndex);
}

void MyNetworkManager::SetActivePlayer(int playerIndex) {
    Log::Line("VelmorrinV2: MyNetworkManager.SetActivePlayer [playerIndex={0}]", playerIndex);
    Share<&Player::CmdSetActivePlayer>(playerIndex);
}

void MyNetworkManager::SetPlayerName(int idx, const QString& name) {
    Log::Line("VelmorrinV2: MyNetworkManager.SetPlayerName [playerIndex={0}, Name={1}]", idx, name);
    Share<&Player::CmdSetPlayerName>(idx, Names::ForSending(name));
}

void MyNetworkManager::SendSavedThrows(int savedThrows) {
    Log::Line("VelmorrinV2: MyNetworkManager.SendSavedThrows [savedThrows={0}]", savedThrows);
    Share<&Player::CmdSavedThrows>(savedThrows);
}

void MyNetworkManager::SendStopAutoAdvance() {
    Log::Line("VelmorrinV2: MyNetworkManager.SendStopAutoAdvance");
    // The index goes with the command, so it still tells who was active here if the turn has moved
    // on elsewhere by the time it arrives.
    Share<&Player::CmdStopAutoAdvance>(GameState::Instance()->ActiveUserIndex);
}

void MyNetworkManager::SendNewGame() {
    Log::Line("VelmorrinV2: MyNetworkManager.SendNewGame");
    Share<&Player::CmdSendNewGame>();
}

void MyNetworkManager::SendEndGame(const QByteArray& data) {
    // Goes straight to the host's own Player and not through Share, so the number of players is
    // not asked here.
    if (IsServer())
        Player::Local()->SendEndGame(data);
}

void MyNetworkManager::SendSettingsAndGamedataToAll() {
    if (IsServer())
        Player::Local()->InitializeAllClients();
}

void MyNetworkManager::SendSettingsToAll() {
    // The settings' Saved signal leads here on any device, so the role is tested before anything
    // is logged or sent.
    if (!IsServer())
        return;
    Log::Line("VelmorrinV2: MyNetworkManager.SendSettingsToAll");
    Player::Local()->SendSettingsToAll();
}

void MyNetworkManager::Button_Roll_Pressed(int NumberOfRollsMade, const QString& deviceName) {
    Log::Line("VelmorrinV2: MyNetworkManager.Button_Roll_Pressed [NumberOfRollsMade={0}, Time={1}]", NumberOfRollsMade,
              TimeOfDay);
    // The dice of the game on screen are gone, and the host's are on their way.
    if (IsJoining())
        return ProhibitedPanel::Refuse(DiceBoardScreen::Instance()->Strip()->button_Throw, ProhibitedPanel::Joining);
    // Must come before GetDiceState below: the others are sent these rotations, and would
    // otherwise start the roll from different ones than this board.
    Board().RandomizePlayRotations();
    // Asked directly and not through Share, so that the board's state is gathered only when there
    // is somebody to send it to.
    if (Player* local = Sharing()) {
        local->Act<&Player::CmdButton_Roll_Pressed>(Board().GetDiceState(), NumberOfRollsMade,
                                                    Names::ForSending(deviceName), Player::Ticks());
    }
    // Outside the condition, since a device that plays alone rolls by this call too. This board
    // gets the full device name, the others the shortened one.
    Board().Button_Roll_PressedFromNetwork(deviceName, true);
}

void MyNetworkManager::Button_Take_Pressed() {
    Log::Line("VelmorrinV2: MyNetworkManager.Button_Take_Pressed");
    // Not part of Share, which does nothing without a partner: the local board has to act either
    // way.
    Board().Button_Take_PressedFromNetwork();
    Share<&Player::CmdButton_Take_Pressed>();
}

void MyNetworkManager::Button_Register_Pressed() {
    Log::Line("VelmorrinV2: MyNetworkManager.Button_Register_Pressed");
    Board().Button_Register_PressedFromNetwork();
    Share<&Player::CmdButton_Register_Pressed>();
}

void MyNetworkManager::MoveDieToSaveArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: MyNetworkManager.MoveDieToSaveArea [idx={0}, auto={1}]", idx, isAuto);
    // Sent before the local move, so that any message which that move gives rise to comes after
    // it.
    Share<&Player::CmdMoveDieToSaveArea>(idx, isAuto);
    Board().MoveDieToSaveAreaFromNetwork(idx, isAuto);
}

void MyNetworkManager::MoveDieToPlayArea(int idx, bool isAuto) {
    Log::Line("VelmorrinV2: MyNetworkManager.MoveDieToPlayArea [idx={0}, auto={1}]", idx, isAuto);
    Share<&Player::CmdMoveDieToPlayArea>(idx, isAuto);
    Board().MoveDieToPlayArea(idx, isAuto, true, false);
}

void MyNetworkManager::SendEndRoll() {
    Log::Line("VelmorrinV2: MyNetworkManager.SendEndRoll [Time={0}]", TimeOfDay);
    // Every device reads the faces off its own copies, which must not be behind.
    Player::Teleport();
    Board().EndRollFromNetwork();
    Share<&Player::CmdEndRoll>();
}

void MyNetworkManager::Report_DiceSynced() {
    // An exception ends in the log and does not reach the board that made the report.
    Guarded("VelmorrinV2: MyNetworkManager.Report_DiceSynced [Exception: {0}]", [] {
        if (Player* local = Sharing())
            local->Send<&Player::CmdReport_DiceSynced>(Player::Ticks());
    });
}

quint32 MyNetworkManager::Spawn(MyPhysicsDie& die) {
    const auto shared = std::make_shared<SharedDie>(die.Name());
    Scene::Current().Network().Spawn(shared);
    // Read after the spawning. The board's die has to carry this number as its NetID, since
    // Unspawn and SharedDie::Of look the shared object up by it.
    return shared->NetID();
}

void MyNetworkManager::Unspawn(MyPhysicsDie& die) {
    Scene::Current().Network().Unspawn(die.NetID);
}

void MyNetworkManager::ClearBuffers(MyPhysicsDie& die) {
    // Null for a die that is not spawned, which is then passed over, so the board may call this
    // for its local dice as well. Teleport below works the same way.
    if (SharedDie* shared = SharedDie::Of(die))
        shared->ClearBuffers();
}

void MyNetworkManager::Teleport(MyPhysicsDie& die) {
    if (SharedDie* shared = SharedDie::Of(die))
        shared->Teleport();
}
