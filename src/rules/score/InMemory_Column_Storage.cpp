// A column's stored form and its score file, in both layouts.
#include "rules/score/InMemory_Column.h"

#include <algorithm>

#include "platform/files/DataFolder.h"
#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

using StoredCells = std::vector<OnDisk_Item>;

// Type and all three family flags must match, or the row counts as absent. The search runs
// backwards, so the last of several duplicates wins.
const OnDisk_Item* FindInCurrentLayout(const StoredCells& stored, const Row& row) {
    const auto found = std::find_if(stored.rbegin(), stored.rend(), [&](const OnDisk_Item& item) {
        return item.CellType == row.CellType && item.InYatzy == row.InYatzy && item.InYahtzee == row.InYahtzee &&
               item.InMaxi == row.InMaxi;
    });
    return found == stored.rend() ? nullptr : &*found;
}

// The older layout may hold a row twice, for Yatzy and for Yahtzee. A filled variant wins, else the one being played.
const OnDisk_Item* FindInOlderLayout(const StoredCells& stored, const Row& row) {
    // The family is passed as a pointer to its flag, so one search serves both. Here the first
    // duplicate wins.
    const auto variant = [&](bool OnDisk_Item::*family) {
        const auto found = std::ranges::find_if(
            stored, [&](const OnDisk_Item& item) { return item.CellType == row.CellType && item.*family; });
        return found == stored.end() ? nullptr : &*found;
    };
    // A single stored cell flagged for both families is found twice, and then either choice below
    // gives the same cell.
    const OnDisk_Item* yatzy = variant(&OnDisk_Item::InYatzy);
    const OnDisk_Item* yahtzee = variant(&OnDisk_Item::InYahtzee);
    if (!yatzy || !yahtzee)
        return yatzy ? yatzy : yahtzee;
    // Exactly one variant is filled. A registered 0 counts as filled, so a Yatzy cell of 0 beats
    // an empty Yahtzee cell.
    if (yatzy->CurrentValue.has_value() != yahtzee->CurrentValue.has_value())
        return yatzy->CurrentValue ? yatzy : yahtzee;
    // With both filled or both empty the game type decides, so the settings must be in place
    // before an older file is read.
    return Yatzy_Settings::Instance()->IsYahtzee() ? yahtzee : yatzy;
}

std::optional<OnDisk_Column> LoadColumnFromFile(const QString& file) {
    DataFolder& files = Scene::Current().Files();
    Log::Line("VelmorrinV2: GameData.LoadUserDataFromFile [{0}]", files.PathOf(file));
    if (!files.Exists(file)) {
        Log::Line("VelmorrinV2: GameData.LoadUserDataFromFile file not found");
        return std::nullopt;
    }
    Log::Line("VelmorrinV2: GameData.LoadUserDataFromFile file found");
    std::optional<OnDisk_Column> stored = files.Load<OnDisk_Column>(file);
    if (stored)
        Log::Line("VelmorrinV2: GameData.LoadUserDataFromFile username [{0}]", stored->Name);
    return stored;
}

}  // namespace

// `Version` is left at its default of 2 here and in each cell, so whatever is written has the
// current layout.
OnDisk_Column InMemory_Column::GetOnDiskColumn() const {
    OnDisk_Column stored{.Name = name, .Items = {}, .IsAI = isAI};
    for (const InMemory_Item& item : ItemsInMemory)
        stored.Items.push_back(item.GetOnDiskItem());
    return stored;
}

void InMemory_Column::GetInMemoryColumn(const OnDisk_Column& ondisk) {
    // The layout is judged by the first cell, not by the column's own `Version`. An empty list may
    // pass as current, since either search would find nothing in it.
    FillCells(ondisk.Items, ondisk.Items.empty() || ondisk.Items.front().Version.has_value());
}

// A cell that the file lacks is emptied: it must not keep a score of the game that was on screen before.
void InMemory_Column::FillCells(const StoredCells& stored, bool currentLayout) {
    for (InMemory_Item& item : ItemsInMemory) {
        const OnDisk_Item* found = currentLayout ? FindInCurrentLayout(stored, item) : FindInOlderLayout(stored, item);
        // Only the value, indicator and `Diff` are taken; the cell keeps its own row and flags.
        item.CopyFrom(found ? *found : OnDisk_Item{});
    }
}

void InMemory_Column::SaveIfDirty() const {
    if (!ShouldBeSavedToDisk())
        return;
    Log::Line("VelmorrinV2: InMemory_Column.SaveIfDirty [{0}], [{1}]", name, index);
    SaveColumn();
}

// The slot names the file, so slot 2 writes `singleplayer2.dat`, and `SetIndex` changes where the
// column goes.
void InMemory_Column::SaveColumn() const {
    Log::Line("VelmorrinV2: InMemory_Column.SaveColumn [{0}], [{1}]", name, index);
    Scene::Current().Files().Store(OnDisk_Column::FileName(index), GetOnDiskColumn());
}

// The substitute for a column that could not be loaded carries the default `Version`, so it is not
// written back. A stored column without a version is rewritten at once in the current layout,
// after its cells are filled. The dirty marks are not reset here.
void InMemory_Column::LoadColumn() {
    const OnDisk_Column stored = LoadColumnFromFile(OnDisk_Column::FileName(index))
                                     .value_or(OnDisk_Column{.Name = QStringLiteral(""), .Items = {}});
    SetName(stored.Name);
    SetIsAI(stored.IsAI);
    FillCells(stored.Items, stored.Version.has_value());
    if (!stored.Version)
        Guarded("{0}", [this] { SaveColumn(); });
}
