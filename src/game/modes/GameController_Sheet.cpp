/*
 * Runs the game in which a player fills a whole sheet of columns. An entry is recorded in the
 * sheet of its UserIndex, the sums are renewed, and the turn passes on unless the game has ended.
 * Redraw then derives the leader from the sums, puts the active player's columns on the screen and
 * saves what has changed. A sheet's index must stay equal to its place in userSheetsInMemory,
 * since files, names and screen columns are all found by it.
 */
#include "game/modes/GameController_Sheet.h"

#include "game/GameController_Game.h"
#include "game/sheet/ActiveMarkers.h"
#include "platform/files/UnsavedFiles.h"
#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

const std::vector<GameController_ColumnOnScreen*>& Columns() {
    return GameController_Game::Instance()->ColumnsOnScreen;
}

}  // namespace

GameController_Sheet::GameController_Sheet(QObject* parent) : ScoringMode(parent) {
    for (int slot = 0; slot < Limits::PlayerSlots; ++slot)
        userSheetsInMemory.emplace_back(slot);
}

void GameController_Sheet::SetValue(const NetworkThrow& entry) {
    Record(entry, entry.UserIndex, userSheetsInMemory.at(entry.UserIndex).Name());
    CalculateTotalSums();
    // The entry that finishes the last player's sheet leaves the turn where it is.
    if (!CheckGameEnded())
        GameController_Game::Instance()->AdvanceAfter(entry);
}

void GameController_Sheet::Undo(const HistoryItem& item) {
    for (const InMemory_Sheet& sheet : userSheetsInMemory) {
        // The sheet is recognised by the ID of the column, because its owner may have changed
        // places since the entry. The column's place within the sheet still holds, as players move
        // with their whole sheets. When no sheet has the ID, nothing is undone.
        if (sheet.Columns.at(item.Column).ID() == item.ID) {
            Restore(item, sheet.Index());
            NoteTurnOf(sheet.Index());
        }
    }
}

// The last argument plays no part in this mode. The new name is only stored and the page marked as
// changed.
void GameController_Sheet::SetName(int player, const QString& name, bool) {
    userSheetsInMemory.at(player).SetName(name);
    GameState::Instance()->PageChanged = true;
}

void GameController_Sheet::MovePlayer(int fromIndex, int toIndex) {
    Log::Line("VelmorrinV2: GameController_Sheet.Switch");
    Move(userSheetsInMemory, fromIndex, toIndex);
    // The sheets are numbered anew after the move. With an old index, a sheet would be saved under
    // the file name of another slot.
    for (int slot = 0; InMemory_Sheet & sheet : userSheetsInMemory)
        sheet.SetIndex(slot++);
}

void GameController_Sheet::Load() {
    const std::vector<bool> toRead = SlotsToRead();
    for (InMemory_Sheet& sheet : userSheetsInMemory) {
        // Slots that are not to be read keep what they have in memory.
        if (toRead[sheet.Index()])
            sheet.Load();
    }
    CalculateTotalSums();
}

void GameController_Sheet::Clear() {
    std::ranges::for_each(userSheetsInMemory, &InMemory_Sheet::Clear);
    // Otherwise the next game would begin with a last player from the cleared one.
    LastPlayer.reset();
}

void GameController_Sheet::SaveSlots() {
    DataFolder& files = Scene::Current().Files();
    // All changed sheets in one step: a new game, or players who swap places, are never half written.
    Guarded("VelmorrinV2: InMemory_Sheet.Save Exception, {0}", [&] {
        DataFolder::Step step(files);
        for (InMemory_Sheet& sheet : userSheetsInMemory) {
            const QString file = OnDisk_Sheet::FileName(sheet.Index());
            // A slot without a player needs no file, but one that it has must not keep the scores of an old game.
            const bool needsFile = Columns()[sheet.Index()]->HasPlayer() || files.Exists(file);
            // Nothing has to be written for this slot, so its file is taken off the unsaved ones.
            if (!needsFile || !sheet.ShouldBeSavedToDisk())
                UnsavedFiles::Current().Saved(file);
            else if (sheet.Save(SaveIfDirty))
                files.WhenWritten([&sheet] { sheet.ResetAllDirtyFlags(); });
        }
        // The dirty flags fall in the WhenWritten callbacks and not when Save returns, so a sheet
        // counts as changed until its file has been written.
        step.Commit();
    });
}

// One unfinished player keeps the game going. Slots without a player are not asked.
bool GameController_Sheet::CheckGameEnded() {
    return std::ranges::all_of(Players(), [this](int player) { return userSheetsInMemory[player].PlayerFinished(); });
}

int GameController_Sheet::EntriesOf(int player) const {
    return userSheetsInMemory.at(player).NumberOfRegisteredItems();
}

bool GameController_Sheet::HasFreeCell(int player) const {
    return userSheetsInMemory.at(player).HasFreeCell();
}

std::vector<ResultListItem> GameController_Sheet::Results() const {
    std::vector<ResultListItem> results;
    // Relies on the players filling the slots from the front: with three players, slots 0 to 2 are
    // listed. A sheet without a sum counts as 0.
    for (const InMemory_Sheet& sheet : userSheetsInMemory | std::views::take(Players().size()))
        results.push_back({sheet.Name(), sheet.SheetSum().value_or(0), sheet.IsLeader()});
    return results;
}

void GameController_Sheet::CalculateTotalSums() {
    Log::Line("VelmorrinV2: GameController_Sheet.CalculateTotalSums");
    for (InMemory_Sheet& sheet : userSheetsInMemory) {
        sheet.calculateColumnSums();
        sheet.CalculateSheetSum();
    }
}

// Needs current sums and at least one player. Players who tie all lead: with 250, 250 and 180 the
// first two do. A sheet without a sum equals no number, so it does not lead even when the highest
// score is 0.
void GameController_Sheet::CalculateSheetLeader() {
    Log::Line("VelmorrinV2: GameController_Sheet.CalculateSheetLeader");
    const int highest = std::ranges::max(Results(), {}, &ResultListItem::Score).Score;
    for (const int player : Players())
        userSheetsInMemory[player].SetIsLeader(userSheetsInMemory[player].SheetSum() == highest);
}

// The order matters: the leader is found from the sums, and the bottom row shows both. Saving
// comes last.
void GameController_Sheet::Redraw() {
    const int active = GameState::Instance()->ActiveUserIndex;
    ActiveMarkers::ShowIndent(active);
    RefreshNames();
    CalculateTotalSums();
    CalculateSheetLeader();
    ShowAllSheetSummaries();
    ShowColumnMultipliers();
    ShowRegisteredThrows();
    ShowSavedThrows();
    Log::Line("VelmorrinV2: GameController_Sheet.ShowSheet [{0}]", active);
    for (GameController_ColumnOnScreen* column : Columns())
        column->ShowColumn(ColumnOf(active, column->PlayerIndex()));
    SaveIfDirty();
}

void GameController_Sheet::RefreshNames() {
    for (GameController_ColumnOnScreen* column : Columns())
        column->ShowName(column->HasPlayer() ? userSheetsInMemory[column->PlayerIndex()].Name() : QString(), false);
}

void GameController_Sheet::ShowAllSheetSummaries() {
    Log::Line("VelmorrinV2: GameController_Sheet.ShowAllSheetSummaries");
    // Column i gets the total of player i here, whoever's sheet is on the screen. Columns without
    // a player are emptied.
    for (const GameController_ColumnOnScreen* column : Columns()) {
        const InMemory_Sheet& sheet = userSheetsInMemory[column->PlayerIndex()];
        GameController_Item* total = column->GetItem(eCellType::SheetSummary);
        total->CurrentValue = column->HasPlayer() ? sheet.SheetSum() : std::nullopt;
        total->ValueIndicator = sheet.IsLeader() ? eValueIndicator::IsLeader : eValueIndicator::Normal;
        total->ShowValue();
    }
}

void GameController_Sheet::ShowColumnMultipliers() {
    Log::Line("VelmorrinV2: GameController_Sheet.ShowColumnMultipliers");
    std::ranges::for_each(Columns(), &GameController_ColumnOnScreen::ShowMultiplier);
}

void GameController_Sheet::ShowRegisteredThrows() {
    Log::Line("VelmorrinV2: GameController_Sheet.CalculateAndShowRegisteredThrows");
    const auto entriesOf = [this](int player) { return userSheetsInMemory[player].GetRegisteredThrows(); };
    for (GameController_ColumnOnScreen* column : Columns())
        column->ShowRegisteredThrows(entriesOf(column->PlayerIndex()));
    // Or-ed in, so that a pulse already asked for is not lost when the counts are level again.
    PulseThrowCounters |= HaveDriftedApart(entriesOf);
}

bool GameController_Sheet::ShowSuggestions() {
    // Counts instead of stopping at the first hit, because each column has to be called to show
    // its own suggestions.
    return std::ranges::count_if(Columns(), &GameController_ColumnOnScreen::ShowSuggestions) > 0;
}
