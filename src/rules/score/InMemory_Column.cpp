/*
 * Holds the scores of one column and derives the upper sum, the bonus and the total from them.
 * Registering a value changes only its own cell, so a calculation has to follow before the sums,
 * the leader or the finished state are read. The game type, pars, bonus and multipliers come from
 * the shared settings at each call, so a change there also needs a new calculation. Saved throws
 * share the total's cell, in its `Diff`.
 */
#include "rules/score/InMemory_Column.h"

#include <algorithm>
#include <stdexcept>

#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr int UpperRowCount = 6;

// The offset of the row within `Rows` is also the index of its cell, because the constructor
// builds the cells in that order: `Pair` is entry 8 in both. Reordering or resizing
// `ItemsInMemory` would break each lookup.
size_t PositionOf(eCellType cellType) {
    const Row* row = FindRow(cellType);
    if (!row)
        throw std::out_of_range("the score sheet has no such row");
    return static_cast<size_t>(row - Rows.data());
}

eValueIndicator IndicatorFor(int distanceToPar) {
    if (distanceToPar == 0)
        return eValueIndicator::Normal;
    return distanceToPar < 0 ? eValueIndicator::BelowBonus : eValueIndicator::AboveBonus;
}

}  // namespace

InMemory_Column::InMemory_Column(int index) : ItemsInMemory(Rows.begin(), Rows.end()), index(index) {}

InMemory_Item& InMemory_Column::Item(eCellType cellType) {
    return ItemsInMemory[PositionOf(cellType)];
}

const InMemory_Item& InMemory_Column::Item(eCellType cellType) const {
    return ItemsInMemory[PositionOf(cellType)];
}

// `FindRow` has to be asked first, since `Item` throws for a kind without a row.
InMemory_Item* InMemory_Column::GetItemToAnimate(eCellType cellType) {
    return FindRow(cellType) && Item(cellType).InCurrentGameType() ? &Item(cellType) : nullptr;
}

// An empty result can mean that the cell was empty or that the current game type has no such row.
std::optional<int> InMemory_Column::SetValue(eCellType cellType, std::optional<int> value, eValueIndicator indicator) {
    InMemory_Item* item = GetItemToAnimate(cellType);
    if (!item)
        return std::nullopt;
    const std::optional<int> previous = item->CurrentValue();
    item->SetValue(value, indicator);
    return previous;
}

// Saved throws go too, as clearing the total's cell zeroes its `Diff`. Clearing cells does not ask
// for a page rebuild; `SetIsLeader` does, through the cell's `SetValue`.
void InMemory_Column::ClearColumn() {
    std::ranges::for_each(ItemsInMemory, &InMemory_Item::ClearItem);
    SetIsLeader(false);
    dirty.Set();
}

void InMemory_Column::CalculateUpperSummary() {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    int filled = 0;
    int sum = 0;
    // Par grows only with the filled rows, so a half-played column is compared fairly. Filled rows
    // of 2 and 8 with pars of 3 and 6 give a sum of 10, a par of 9 and a `Diff` of 1, hence
    // `AboveBonus`.
    int par = 0;
    for (const InMemory_Item& item : ItemsInMemory) {
        if (item.CellCategory != eCellCategory::UpperSection || !item.CurrentValue())
            continue;
        ++filled;
        sum += *item.CurrentValue();
        par += settings.Par(item.CellType);
    }

    InMemory_Item& summary = Item(eCellType::UpperSummary);
    if (filled == 0) {
        summary.SetValue(std::nullopt, eValueIndicator::Normal);
    } else {
        summary.Diff = sum - par;
        summary.SetValue(sum, IndicatorFor(summary.Diff));
    }

    // Stays empty while the bonus is undecided, which also keeps `ColumnFinished` false. It is
    // granted as soon as the sum reaches the limit, even with rows still open, but becomes 0 only
    // once all six rows are filled.
    std::optional<int> bonus;
    if (sum >= settings.BonusLimit())
        bonus = settings.Bonus();
    else if (filled == UpperRowCount)
        bonus = 0;
    Item(eCellType::Bonus).SetValue(bonus, eValueIndicator::Normal);

    // Comes last because the total adds the upper sum and the bonus set above.
    CalculateTotalSummary();
}

// Scores in rows of other families stay in their cells but do not count. An upper sum of 63, a
// bonus of 50 and a pair of 12 make 125; in a sheet column with multiplier 3 the cell then holds
// 375.
void InMemory_Column::CalculateTotalSummary() {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    std::optional<int> total;
    for (const InMemory_Item& item : ItemsInMemory) {
        if (item.CellCategory == eCellCategory::TotalSummary || !item.CurrentValue() || !item.InCurrentGameType())
            continue;
        // The upper rows count through their sum.
        total = total.value_or(0) + (item.CellCategory == eCellCategory::UpperSection ? 0 : *item.CurrentValue());
    }

    InMemory_Item& cell = Item(eCellType::TotalSummary);
    if (!total)
        cell.SetValue(std::nullopt, eValueIndicator::Normal);
    else if (settings.IsSheet())
        cell.SetValue(*total * settings.GetMultiplier(index), eValueIndicator::Normal);
    else
        cell.SetValue(total, cell.ValueIndicator());  // the leader mark survives
}

void InMemory_Column::SetIsLeader(bool leads) {
    InMemory_Item& total = Item(eCellType::TotalSummary);
    total.SetValue(total.CurrentValue(), leads ? eValueIndicator::IsLeader : eValueIndicator::Normal);
}

// A registered 0 counts as an entry, since the test is whether the cell holds a value.
int InMemory_Column::NumberOfRegisteredItems() const {
    return static_cast<int>(std::ranges::count_if(ItemsInMemory, [](const InMemory_Item& item) {
        return item.IsRegistrable() && item.CurrentValue() && item.InCurrentGameType();
    }));
}

bool InMemory_Column::HasEntries() const {
    return SavedThrows() > 0 || std::ranges::any_of(ItemsInMemory, [](const InMemory_Item& item) {
               return item.IsRegistrable() && item.CurrentValue();
           });
}

bool InMemory_Column::HasFreeCell() const {
    return std::ranges::any_of(ItemsInMemory, [](const InMemory_Item& item) {
        return item.IsRegistrable() && item.InCurrentGameType() && !item.CurrentValue();
    });
}

// `SheetSummary` is exempt because the sheet keeps its sum in a field of its own, not in a
// column's cell.
bool InMemory_Column::ColumnFinished() const {
    return std::ranges::all_of(ItemsInMemory, [](const InMemory_Item& item) {
        return item.CurrentValue() || item.CellType == eCellType::SheetSummary || !item.InCurrentGameType();
    });
}

void InMemory_Column::SetSavedThrows(int count) {
    // The mark belongs to the column, because the total's cell is computed and would not ask for a
    // save itself. The clamp makes a decrease at 0 stay at 0 and an increase at 999 stay at 999.
    dirty.Store(Item(eCellType::TotalSummary).Diff, std::clamp(count, 0, Limits::MaxSavedThrows));
}

int InMemory_Column::IncreaseSavedThrows() {
    SetSavedThrows(SavedThrows() + 1);
    return SavedThrows();
}

int InMemory_Column::DecreaseSavedThrows() {
    SetSavedThrows(SavedThrows() - 1);
    return SavedThrows();
}

bool InMemory_Column::ShouldBeSavedToDisk() const {
    return dirty.IsSet() || std::ranges::any_of(ItemsInMemory, &InMemory_Item::ShouldBeSavedToDisk);
}

void InMemory_Column::ResetAllDiskDSaveFlags() {
    dirty.Reset();
    for (InMemory_Item& item : ItemsInMemory)
        item.SetShouldBeSavedToDisk(false);
}
