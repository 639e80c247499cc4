#pragma once

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

#include "rules/score/DirtyMark.h"
#include "rules/score/InMemory_Item.h"
#include "rules/score/OnDisk_Column.h"

/// One score column, with a cell for every row of all three families. Moving a column leaves its cells in place.
class InMemory_Column {
public:
    /// `index` is the player slot, or the position within a sheet.
    explicit InMemory_Column(int index);

    /// One cell per entry of `Rows`, in that order.
    std::vector<InMemory_Item> ItemsInMemory;

    /// Follows the column when players are reordered; never stored.
    QUuid ID() const { return id; }
    int Index() const { return index; }
    void SetIndex(int value) { dirty.Store(index, value); }
    QString Name() const { return name; }
    void SetName(const QString& value) { dirty.Store(name, value); }
    bool IsAI() const { return isAI; }
    void SetIsAI(bool value) { dirty.Store(isAI, value); }

    /// The cell of a row of `Rows`, whatever the game type. Throws for any other kind.
    InMemory_Item& Item(eCellType cellType);
    const InMemory_Item& Item(eCellType cellType) const;
    /// The cell of that row, or null when the current game type has no such row.
    InMemory_Item* GetItemToAnimate(eCellType cellType);

    /// Registers a value and returns the one that it replaces. The sums wait for `CalculateUpperSummary`.
    std::optional<int> SetValue(eCellType cellType, std::optional<int> value, eValueIndicator indicator);
    void ClearColumn();

    /// The upper sum, its distance to par and the bonus, and then the total.
    void CalculateUpperSummary();
    void CalculateTotalSummary();
    /// The total as last calculated, 0 when it is empty.
    int Sum() const { return Item(eCellType::TotalSummary).CurrentValue().value_or(0); }
    int GetDiff() const { return Item(eCellType::UpperSummary).Diff; }
    bool IsLeader() const { return Item(eCellType::TotalSummary).ValueIndicator() == eValueIndicator::IsLeader; }
    void SetIsLeader(bool leads);
    int NumberOfRegisteredItems() const;
    /// Whether a player has left anything in it: a score in a row of any family, or saved throws.
    bool HasEntries() const;
    /// Whether a row of the current game type is still empty.
    bool HasFreeCell() const;
    /// Looks at the computed cells too, so it is meaningful only after a calculation.
    bool ColumnFinished() const;

    int SavedThrows() const { return Item(eCellType::TotalSummary).Diff; }
    void SetSavedThrows(int count);
    int IncreaseSavedThrows();
    int DecreaseSavedThrows();

    bool ShouldBeSavedToDisk() const;
    void ResetAllDiskDSaveFlags();
    /// Leaves the dirty marks as they are. Throws `FileError` when the file cannot be written.
    void SaveIfDirty() const;
    /// Takes cells, name and computer flag from the slot's file; without a readable one the column is empty.
    void LoadColumn();

    OnDisk_Column GetOnDiskColumn() const;
    /// Takes the cells of a column stored inside a sheet.
    void GetInMemoryColumn(const OnDisk_Column& ondisk);

private:
    void SaveColumn() const;
    void FillCells(const std::vector<OnDisk_Item>& stored, bool currentLayout);

    QUuid id = QUuid::createUuid();
    int index;
    QString name;
    bool isAI = false;
    DirtyMark dirty;
};
