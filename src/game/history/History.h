#pragma once

#include <QUuid>
#include <optional>
#include <vector>

#include "rules/Enums.h"
#include "rules/scoring/GetThrowResult.h"

/// One registration of the current game.
struct HistoryItem {
    std::optional<int> OldValue;
    std::optional<int> Value;
    QString Player;
    int Column = 0;  // the player's column, or a column of the player's sheet
    eCellType CellType = eCellType::Ones;
    int userIndex = 0;
    QUuid ID;                           // of the column in memory, which may have moved since
    std::optional<UsedThrow> UsedDice;  // the throw of the app's dice that the entry used up, if any

    /// The line that the history and the undo question show, in the current language.
    QString ToString() const;
};

/// The registrations of the current game, in order. They are never written to a file.
namespace History {

const std::vector<HistoryItem>& Items();
/// A number that changes whenever the items do.
int Revision();
void SaveItem(HistoryItem item);
/// Takes the last registration back, here and on the other devices. Does nothing when there is none.
void Undo();
void Clear();

}  // namespace History
