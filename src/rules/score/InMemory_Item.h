#pragma once

#include <optional>

#include "rules/Rows.h"
#include "rules/score/DirtyMark.h"
#include "rules/score/OnDisk_Column.h"

/// One cell of a score column: its row, and the value that it holds.
class InMemory_Item : public Row {
public:
    explicit InMemory_Item(const Row& row) : Row(row) {}

    /// The distance to par on the upper sum's cell, the saved throws on the total's cell, else 0.
    int Diff = 0;

    /// Empty until registered. The setter keeps a value within `Limits`, wherever it comes from.
    std::optional<int> CurrentValue() const { return currentValue; }
    void SetCurrentValue(std::optional<int> value);
    eValueIndicator ValueIndicator() const { return valueIndicator; }
    void SetValueIndicator(eValueIndicator indicator);

    /// Stores both and asks for a page rebuild.
    void SetValue(std::optional<int> value, eValueIndicator indicator);
    void ClearItem();
    bool InCurrentGameType() const;

    /// Computed cells never ask for a save: they follow from the others.
    bool ShouldBeSavedToDisk() const { return IsRegistrable() && dirty.IsSet(); }
    void SetShouldBeSavedToDisk(bool should) { should ? dirty.Set() : dirty.Reset(); }

    OnDisk_Item GetOnDiskItem() const;
    void CopyFrom(const OnDisk_Item& stored);

private:
    std::optional<int> currentValue;
    eValueIndicator valueIndicator = eValueIndicator::Normal;
    DirtyMark dirty;
};
