#pragma once

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

#include "rules/score/DirtyMark.h"
#include "rules/score/InMemory_Column.h"
#include "rules/score/OnDisk_Sheet.h"

/// One player's sheet of six multiplied columns in the score-a-sheet game types.
class InMemory_Sheet {
public:
    /// `index` is the player slot. A new sheet is dirty.
    explicit InMemory_Sheet(int index);

    /// The player's saved throws are those of column 0.
    std::vector<InMemory_Column> Columns;

    /// Follows the sheet when players are reordered; never stored.
    QUuid ID() const { return id; }
    int Index() const { return index; }
    void SetIndex(int value) { dirty.Store(index, value); }
    QString Name() const { return name; }
    void SetName(const QString& value) { dirty.Store(name, value); }
    bool IsLeader() const { return isLeader; }
    void SetIsLeader(bool value) { dirty.Store(isLeader, value); }
    /// The sum of the column totals as last calculated, empty when that is 0.
    std::optional<int> SheetSum() const { return sheetSum; }

    /// Registers a value and returns the one that it replaces. A column outside the sheet takes nothing.
    std::optional<int> SetValue(int column, eCellType cellType, std::optional<int> value, eValueIndicator indicator);
    /// Null when there is no such column, or the current game type has no such row.
    InMemory_Item* GetItemToAnimate(int column, eCellType cellType);
    void Clear();

    void calculateColumnSums();
    void CalculateSheetSum();
    int GetDiff(int column) const { return Columns.at(static_cast<size_t>(column)).GetDiff(); }
    bool PlayerFinished() const;
    /// The entries in all columns.
    int NumberOfRegisteredItems() const;
    bool HasFreeCell() const;
    /// 0 while the setting `ShowRegisteredThrows` is off.
    int GetRegisteredThrows() const;

    bool ShouldBeSavedToDisk() const;
    void ResetAllDirtyFlags();
    /// Leaves the dirty marks as they are. A failure is logged and gives false; `retry` writes the sheet again.
    bool Save(std::function<void()> retry = {}) const;
    void SaveIfDirty() const;
    /// Takes the slot's file. Without a readable one the sheet is empty and the result false.
    bool Load();

private:
    InMemory_Column* FindColumn(int column);
    OnDisk_Sheet GetOnDiskSheet() const;
    void CopyFrom(const OnDisk_Sheet& stored);

    QUuid id = QUuid::createUuid();
    int index;
    QString name = QStringLiteral("");
    std::optional<int> sheetSum;
    bool isLeader = false;
    DirtyMark dirty;
};
