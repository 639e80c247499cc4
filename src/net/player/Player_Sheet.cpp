// The calls about the score sheet. Both ends check a call: the host before it relays, and a device before it applies.
#include <QScopedValueRollback>

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/modes/ScoringMode.h"
#include "net/MyNetworkManager.h"
#include "net/Names.h"
#include "net/player/Player.h"
#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

GameController_Game& Game() {
    return *GameController_Game::Instance();
}

void RequirePlayer(int index) {
    wire::Require(index >= 0 && index < Yatzy_Settings::Instance()->NumberOfPlayers(), "no player {0}", index);
}

void RequireSavedThrows(int count) {
    // Both ends of the range pass: no saved throws at all, and exactly MaxSavedThrows.
    wire::Require(count >= 0 && count <= Limits::MaxSavedThrows, "{0} saved throws", count);
}

void RequireEntry(const NetworkThrow& nt) {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    // A sheet has a fixed number of columns, while any other game has one for each player: with
    // three players, columns 0 to 2 pass and 3 is refused.
    const int columns = settings.IsSheet() ? Limits::SheetColumns : settings.NumberOfPlayers();
    const Row* row = FindRow(nt.type);
    Names::RequireShort(nt.Name);
    RequirePlayer(nt.UserIndex);
    wire::Require(nt.Column >= 0 && nt.Column < columns, "no column {0}", nt.Column);
    // FindRow can give null for a type it does not know, so `row` is tested before the calls
    // through it.
    wire::Require(row && row->IsRegistrable() && row->InGameType(settings.GameType()), "no row {0}", nt.type);
    wire::Require(nt.ValueIndicator == eValueIndicator::Normal, "an entry marked {0}", nt.ValueIndicator);
    // An entry marked null passes whatever Value holds, as the range counts only for a real score.
    wire::Require(nt.ValueIsNull || (nt.Value >= 0 && nt.Value <= Limits::MaxCellScore), "a score of {0}", nt.Value);
}

/// Gives the turn to the player who has it on the sender's device, whatever this one was waiting for.
void FollowTurn(int playerIndex) {
    Game().StopAutoAdvance(false);
    // The exchange stores the new index and hands back the old one, so the flag is raised only by
    // a real change: from player 1 to 2 it is set, from 1 to 1 it stays as it was.
    if (std::exchange(Game().ActiveUserIndex, playerIndex) != playerIndex)
        Game().ActivePlayerChangedFromNetwork = true;
}

/// The turn is where the call has left it, as play puts it.
void TellTurnPlayed() {
    // Callers emit this last, because a directly connected slot runs inside the emit and has to
    // find the finished state.
    emit Game().TurnMovedByPlay();
}

void Animate(int userIndex, int column, eCellType row) {
    if (const InMemory_Item* item = ScoringMode::Current().GetItemToAnimate(userIndex, column, row))
        Game().ItemsToAnimate.push_back(item);
}

}  // namespace

void Player::CmdMakeThrow(const NetworkThrow& nt) {
    RequireEntry(nt);
    Log::Line("VelmorrinV2: Player.CmdMakeThrow [Name={0}, Value={1}, Column={2}]", nt.Name, nt.Value, nt.Column);
    Relay<&Player::RpcMakeThrow>(nt);
}

void Player::RpcMakeThrow(const NetworkThrow& nt) {
    ++Game().ChangesFromOthers;
    RequireEntry(nt);
    Log::Line("VelmorrinV2: Player.RpcMakeThrow [Name={0}, Netid={1}, Value={2}, Column={3}]", nt.Name, NetID(),
              nt.Value, nt.Column);
    // When the entry's player already has the turn here, FollowTurn is skipped, and with it the
    // stop of a running auto-advance.
    if (nt.UserIndex != Game().ActiveUserIndex)
        FollowTurn(nt.UserIndex);
    // The item is looked up before SetValue, while the sheet is still as it was before this entry.
    Animate(nt.UserIndex, nt.Column, nt.type);
    ScoringMode::Current().SetValue(nt);
    Game().HideSuggestions();
    GameController_DiceThrower::Instance()->SetRollAllowed(false);
    TellTurnPlayed();
}

void Player::CmdUndoThrow() {
    Log::Line("VelmorrinV2: Player.CmdUndoThrow");
    Relay<&Player::RpcUndoThrow>();
}

void Player::RpcUndoThrow() {
    ++Game().ChangesFromOthers;
    Log::Line("VelmorrinV2: Player.RpcUndoThrow");
    // With no history there is no last item to read, so the call ends without an animation or a
    // turn signal.
    if (History::Items().empty())
        return;
    const HistoryItem& last = History::Items().back();
    // `last` refers into the history itself, so its fields are read before Undo can remove the
    // item.
    Animate(last.userIndex, last.Column, last.CellType);
    // The flag stays true through Undo and the turn signal, and gets its earlier value back when
    // the function ends, also by an exception.
    const QScopedValueRollback applying(MyNetworkManager::Instance()->NetworkThrowInProgress, true);
    History::Undo();
    TellTurnPlayed();
}

void Player::CmdSetActivePlayer(int playerIndex) {
    Log::Line("VelmorrinV2: Player.CmdSetActivePlayer [playerIndex={0}]", playerIndex);
    RequirePlayer(playerIndex);
    Relay<&Player::RpcSetActivePlayerToAll>(playerIndex);
}

void Player::RpcSetActivePlayerToAll(int playerIndex) {
    Log::Line("VelmorrinV2: Player.RpcSetActivePlayerToAll [playerIndex={0}]", playerIndex);
    RequirePlayer(playerIndex);
    Game().ActiveUserIndex = playerIndex;
    // Unlike FollowTurn, this raises the flag even when the player already had the turn, and
    // leaves auto-advance alone.
    Game().ActivePlayerChangedFromNetwork = true;
    Game().HideSuggestions();
    TellTurnPlayed();
}

void Player::CmdStopAutoAdvance(int playerIndex) {
    Log::Line("VelmorrinV2: Player.CmdStopAutoAdvance [playerIndex={0}]", playerIndex);
    RequirePlayer(playerIndex);
    Relay<&Player::RpcStopAutoAdvanceToAll>(playerIndex);
}

void Player::RpcStopAutoAdvanceToAll(int playerIndex) {
    Log::Line("VelmorrinV2: Player.RpcStopAutoAdvanceToAll [playerIndex={0}]", playerIndex);
    RequirePlayer(playerIndex);
    // Called without comparing players first, so the wait also stops when the turn stays with the
    // same player.
    FollowTurn(playerIndex);
    TellTurnPlayed();
}

void Player::CmdSavedThrows(int savedThrows) {
    Log::Line("VelmorrinV2: Player.CmdSavedThrows [savedThrows={0}]", savedThrows);
    RequireSavedThrows(savedThrows);
    Relay<&Player::RpcSavedThrows>(savedThrows);
}

void Player::RpcSavedThrows(int savedThrows) {
    ++Game().ChangesFromOthers;
    Log::Line("VelmorrinV2: Player.RpcSavedThrows [savedThrows={0}]", savedThrows);
    RequireSavedThrows(savedThrows);
    ScoringMode::Current().SetSavedThrows(savedThrows);
}

void Player::CmdSetPlayerName(int idx, const QString& name) {
    RequirePlayer(idx);
    // The length is checked ahead of the log line, so an overlong name is neither logged nor
    // relayed.
    Names::RequireShort(name);
    Log::Line("VelmorrinV2: Player.CmdSetPlayerName [playerIndex={0}, name={1}]", idx, name);
    Relay<&Player::RpcSetPlayerName>(idx, name);
}

void Player::RpcSetPlayerName(int idx, const QString& name) {
    ++Game().ChangesFromOthers;
    RequirePlayer(idx);
    Names::RequireShort(name);
    Log::Line("VelmorrinV2: Player.RpcSetPlayerName [playerIndex={0}, name={1}]", idx, name);
    ScoringMode::Current().SetName(idx, name, false);
    Game().PlayerNameChanged = true;
}

void Player::CmdSwitchColumn(int fromidx, int toidx) {
    Log::Line("VelmorrinV2: Player.CmdSwitchColumn [fromidx={0}, toidx={1}]", fromidx, toidx);
    // Both indexes must name a player, but they may be equal.
    std::ranges::for_each(std::array{fromidx, toidx}, RequirePlayer);
    Relay<&Player::RpcSwitchColumn>(fromidx, toidx);
}

void Player::RpcSwitchColumn(int fromidx, int toidx) {
    ++Game().ChangesFromOthers;
    Log::Line("VelmorrinV2: Player.RpcSwitchColumn [fromidx={0}, toidx={1}]", fromidx, toidx);
    std::ranges::for_each(std::array{fromidx, toidx}, RequirePlayer);
    ScoringMode::Current().Switch(fromidx, toidx);
}

void Player::CmdSendNewGame() {
    Log::Line("VelmorrinV2: Player.CmdSendNewGame");
    for (Player* guest : Guests())
        guest->footing.earlierEntries = 0;
    Relay<&Player::RpcNewGame>();
}

void Player::RpcNewGame() {
    ++Game().ChangesFromOthers;
    Log::Line("VelmorrinV2: Player.RpcNewGame");
    Game().NewGameFromNetwork();
    TellTurnPlayed();
}
