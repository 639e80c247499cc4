#pragma once

#include <optional>

class InMemory_Column;

/// Who sits where at a table with a computer player, and how the turn goes round it.
namespace Seating {

InMemory_Column& ActiveColumn();
/// Whether that column is the computer's, in a game that the computer can play.
bool IsComputer(int player);
bool HasFreeCell(int player);
/// The first of the other players, in the order of play, who has a cell left to fill.
std::optional<int> NextWithFreeCell(int player);
/// Whose turn it is, to judge by the sheet alone: the first of those with the fewest entries.
int PlayerDue();

/// Whether an entry passes the turn on by itself.
bool TurnAdvances();
/// Makes that player active on every device, and calls off any advance that is on its way.
void HandTurnTo(int player);

}  // namespace Seating
