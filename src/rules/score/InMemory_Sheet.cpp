/*
 * Keeps one player's columns together with the sheet's name, sum and leader mark, and stores them
 * as one file. Values go to a single column; `calculateColumnSums` must then run before
 * `CalculateSheetSum`, which only adds up the totals it finds. Loading checks the bytes before it
 * touches the sheet, then fills the columns and resets the dirty marks.
 */
#include "rules/score/InMemory_Sheet.h"

#include <algorithm>

#include "platform/files/DataFolder.h"
#include "platform/files/UnsavedFiles.h"
#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/Limits.h"
#include "rules/SaveTopics.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

// Throws before anything reaches the sheet, so `stored` in `Load` stays empty for a rejected file.
// Fewer than six columns are accepted, and `CopyFrom` empties the rest.
OnDisk_Sheet ReadSheet(const QByteArray& bytes) {
    auto stored = nrbf::Read<OnDisk_Sheet>(bytes);
    if (stored.Columns.size() > Limits::SheetColumns)
        throw nrbf::Error("the sheet has too many columns");
    if (std::ranges::any_of(stored.Columns, [](const OnDisk_Column& column) { return column.Items.empty(); }))
        throw nrbf::Error("a column of the sheet has no cells");
    return stored;
}

}  // namespace

// Each column's index is its position here, and it later selects the column's multiplier.
InMemory_Sheet::InMemory_Sheet(int index) : index(index) {
    for (int column = 0; column < Limits::SheetColumns; ++column)
        Columns.emplace_back(column);
    dirty.Set();
}

InMemory_Column* InMemory_Sheet::FindColumn(int column) {
    return column >= 0 && column < Limits::SheetColumns ? &Columns[static_cast<size_t>(column)] : nullptr;
}

// An empty result does not tell an empty cell from a place that took no value.
std::optional<int> InMemory_Sheet::SetValue(int column, eCellType cellType, std::optional<int> value,
                                            eValueIndicator indicator) {
    InMemory_Column* found = FindColumn(column);
    return found ? found->SetValue(cellType, value, indicator) : std::nullopt;
}

InMemory_Item* InMemory_Sheet::GetItemToAnimate(int column, eCellType cellType) {
    InMemory_Column* found = FindColumn(column);
    return found ? found->GetItemToAnimate(cellType) : nullptr;
}

// The name stays, while the columns lose their scores and saved throws.
void InMemory_Sheet::Clear() {
    isLeader = false;
    sheetSum.reset();
    dirty.Set();
    std::ranges::for_each(Columns, &InMemory_Column::ClearColumn);
}

void InMemory_Sheet::calculateColumnSums() {
    std::ranges::for_each(Columns, &InMemory_Column::CalculateUpperSummary);
}

// The totals already include their multipliers: 125 and 250 in two columns give 375. Six totals at
// the limit make 180,000,000, which fits an int.
void InMemory_Sheet::CalculateSheetSum() {
    int sum = 0;
    for (const InMemory_Column& column : Columns)
        sum += column.Sum();
    dirty.Store(sheetSum, sum == 0 ? std::nullopt : std::optional(sum));
}

// Needs calculated columns, as an empty computed cell counts as unfinished.
bool InMemory_Sheet::PlayerFinished() const {
    return std::ranges::all_of(Columns, &InMemory_Column::ColumnFinished);
}

int InMemory_Sheet::NumberOfRegisteredItems() const {
    int count = 0;
    for (const InMemory_Column& column : Columns)
        count += column.NumberOfRegisteredItems();
    return count;
}

bool InMemory_Sheet::HasFreeCell() const {
    return std::ranges::any_of(Columns, &InMemory_Column::HasFreeCell);
}

int InMemory_Sheet::GetRegisteredThrows() const {
    return Yatzy_Settings::Instance()->ShowRegisteredThrows() ? NumberOfRegisteredItems() : 0;
}

// One changed column is enough to have the whole sheet written.
bool InMemory_Sheet::ShouldBeSavedToDisk() const {
    return dirty.IsSet() || std::ranges::any_of(Columns, &InMemory_Column::ShouldBeSavedToDisk);
}

void InMemory_Sheet::ResetAllDirtyFlags() {
    dirty.Reset();
    std::ranges::for_each(Columns, &InMemory_Column::ResetAllDiskDSaveFlags);
}

bool InMemory_Sheet::Save(std::function<void()> retry) const {
    DataFolder& files = Scene::Current().Files();
    const QString file = OnDisk_Sheet::FileName(index);
    Log::Line("VelmorrinV2: InMemory_Sheet.Save [{1}], [{0}]", files.PathOf(file), index);
    // The writing lambda refers to the local `file`, so it is usable only until this method
    // returns. `retry` is moved on and must not depend on locals that end earlier than it does.
    return UnsavedFiles::Current().Save(
        "VelmorrinV2: InMemory_Sheet.Save Exception, {0}", SaveTopic::Scores, file,
        [&] { files.Store(file, GetOnDiskSheet()); }, std::move(retry));
}

// Passes no `retry` and drops the result.
void InMemory_Sheet::SaveIfDirty() const {
    if (ShouldBeSavedToDisk())
        Save();
}

bool InMemory_Sheet::Load() {
    DataFolder& files = Scene::Current().Files();
    const QString file = OnDisk_Sheet::FileName(index);
    Log::Line("VelmorrinV2: InMemory_Sheet.Load [{1}], [{0}]", files.PathOf(file), index);
    std::optional<OnDisk_Sheet> stored;
    files.Decode(
        file, [&](const QByteArray& bytes) { stored = ReadSheet(bytes); },
        "VelmorrinV2: InMemory_Sheet.Load Exception, {0}");
    // The sheet is left empty and marked as changed, so a later `SaveIfDirty` writes it.
    if (!stored) {
        SetName(QStringLiteral(""));
        Clear();
        return false;
    }
    CopyFrom(*stored);
    // A sheet without a version is in the older layout and is rewritten at once in the current
    // one.
    if (!stored->Version)
        Save();
    // Filling the cells sets their marks, so the reset comes last; otherwise a sheet just loaded
    // could count as changed.
    ResetAllDirtyFlags();
    return true;
}

OnDisk_Sheet InMemory_Sheet::GetOnDiskSheet() const {
    OnDisk_Sheet stored{.Name = name, .IsLeader = isLeader, .SheetSum = sheetSum, .Columns = {}};
    for (const InMemory_Column& column : Columns)
        stored.Columns.push_back(column.GetOnDiskColumn());
    return stored;
}

// Assigns the fields directly, without marks, and brings a stored sum into 0 to 180,000,000.
void InMemory_Sheet::CopyFrom(const OnDisk_Sheet& stored) {
    name = stored.Name;
    isLeader = stored.IsLeader;
    sheetSum = stored.SheetSum;
    if (sheetSum)
        sheetSum = std::clamp(*sheetSum, 0, Limits::SheetColumns * Limits::MaxColumnScore);
    // A column that the file lacks is filled from a default one, whose empty list of items empties
    // the cells. Only cells are taken; a stored column's name and computer flag are ignored.
    for (size_t i = 0; i < Columns.size(); ++i)
        Columns[i].GetInMemoryColumn(i < stored.Columns.size() ? stored.Columns[i] : OnDisk_Column{});
}
