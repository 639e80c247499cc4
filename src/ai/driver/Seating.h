#pragma once

#include <optional>

class InMemory_Column;

/// Who sits where at a table with a computer player, and how the turn goes round it.
namespace Seating {

InMemory_Column& ActiveColumn();
/// Whether that column is the computer's, in a game that the computer can play.
bool IsComputer(int player);
/// As the game has them: whether a player has a row left, who comes next with one, and who is due by the sheet.
bool HasFreeCell(int player);
std::optional<int> NextWithFreeCell(int player);
int PlayerDue();

/// Whether an entry passes the turn on by itself.
bool TurnAdvances();
/// Makes that player active on every device, and calls off any advance that is on its way.
void HandTurnTo(int player);

}  // namespace Seating
