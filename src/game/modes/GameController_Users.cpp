/*
 * Runs the game in which each player fills a single column, so a column number is also a player
 * number. An entry is recorded, unused throws are credited, and the turn passes on where the
 * settings tie entries to the active column. Redraw renews names, sums, leader and counters in
 * that order, draws the players' columns and saves what has changed. Each column's index must
 * match its place in columnsInMemory, since files and screen columns are found by it.
 */
#include "game/modes/GameController_Users.h"

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/sheet/ActiveMarkers.h"
#include "platform/files/UnsavedFiles.h"
#include "rules/Limits.h"
#include "rules/SaveTopics.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

GameController_ColumnOnScreen& OnScreen(int player) {
    return *GameController_Game::Instance()->ColumnsOnScreen[player];
}

/// Whether the turn passes from column to column.
bool TurnsRotate() {
    // Once the winner has been shown, later entries no longer move the turn.
    return Yatzy_Settings::Instance()->AllowEntryInActivePlayerColumnOnly() &&
           !GameState::Instance()->WinnerInfoDisplayed;
}

}  // namespace

GameController_Users::GameController_Users(QObject* parent) : ScoringMode(parent) {
    for (int slot = 0; slot < Limits::PlayerSlots; ++slot)
        columnsInMemory.emplace_back(slot);
}

void GameController_Users::SetValue(const NetworkThrow& entry) {
    Log::Line("VelmorrinV2: GameController_User.SetValue ");
    // The player is taken from entry.Column, not from UserIndex. The balance of turns is looked at
    // only when Record reports true.
    if (Record(entry, entry.Column, columnsInMemory.at(entry.Column).Name()))
        CheckUserBalance(entry.Column);
    // Credited before the turn passes on, because the saved throws are counted for the active
    // player.
    CreditUnusedThrows();
    if (TurnsRotate())
        GameController_Game::Instance()->AdvanceAfter(entry);
    Log::Line("VelmorrinV2: GameController_User.SetValue end");
}

void GameController_Users::CreditUnusedThrows() {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    // Both settings are checked before the dice are asked, so nothing is claimed from them in a
    // game that cannot credit it.
    if (!settings->AllowSavedThrows() || !settings->InAppDicePlay())
        return;
    // With 2 throws saved and 1 left unused, the player goes on with 3.
    if (const int unused = GameController_DiceThrower::Instance()->ClaimUnusedThrows(); unused > 0)
        SetSavedThrows(GetSavedThrows() + unused);
}

void GameController_Users::CheckUserBalance(int player) {
    NoteTurnOf(player);
    // A pulse that was asked for earlier stays asked for, even if the counts are level now.
    PulseThrowCounters |=
        HaveDriftedApart([this](int each) { return columnsInMemory[each].NumberOfRegisteredItems(); });
}

void GameController_Users::Undo(const HistoryItem& item) {
    // Looked up by ID, since item.Column is the slot at the time of the entry. If the player has
    // moved from slot 0 to slot 2 since, the score is restored in slot 2. An unknown ID changes
    // nothing.
    const auto column = std::ranges::find(columnsInMemory, item.ID, &InMemory_Column::ID);
    if (column == columnsInMemory.end())
        return;
    Restore(item, column->Index());
    // The player is about to enter again, which is no second turn in a row.
    LastPlayer.reset();
}

void GameController_Users::SetName(int player, const QString& name, bool setAIName) {
    InMemory_Column& column = columnsInMemory.at(player);
    column.SetName(name);
    // A new name for the computer's column also goes into the settings, but only when the caller
    // asks for it.
    if (setAIName && column.IsAI()) {
        Yatzy_Settings::Instance()->SetAIName(name);
        Yatzy_Settings::Instance()->Save(false);
    }
    GameState::Instance()->PageChanged = true;
}

void GameController_Users::MovePlayer(int fromIndex, int toIndex) {
    Move(columnsInMemory, fromIndex, toIndex);
    // Without new numbers, a moved column would still be saved and drawn as the slot it came from.
    for (int slot = 0; InMemory_Column & column : columnsInMemory)
        column.SetIndex(slot++);
}

void GameController_Users::Load() {
    const std::vector<bool> toRead = SlotsToRead();
    for (InMemory_Column& column : columnsInMemory) {
        if (!toRead[column.Index()])
            continue;
        column.LoadColumn();
        // Clears the same flags as a finished write does, so that reading a column nobody plays is
        // no reason to write it again.
        if (!OnScreen(column.Index()).HasPlayer())
            column.ResetAllDiskDSaveFlags();
    }
    // The files may be of another family, whose sums say nothing of whether this game has ended.
    CalculateSums();
}

void GameController_Users::Clear() {
    std::ranges::for_each(columnsInMemory, &InMemory_Column::ClearColumn);
    // The last player belongs to the game that has just been cleared.
    LastPlayer.reset();
}

void GameController_Users::SaveSlots() {
    Log::Line("VelmorrinV2: GameController_User.SaveUsersIfDirty ");
    DataFolder& files = Scene::Current().Files();
    UnsavedFiles& unsaved = UnsavedFiles::Current();
    // All changed columns in one step: a new game, or players who swap places, are never half written.
    Guarded("VelmorrinV2: GameController_User.SaveUsersIfDirty exception: {0}", [&] {
        DataFolder::Step step(files);
        for (InMemory_Column& column : columnsInMemory) {
            const QString file = OnDisk_Column::FileName(column.Index());
            // A slot without a player needs no file, unless a player who left it is to come back with their scores.
            // One that it has must not keep the scores of an old game.
            const bool needsFile = OnScreen(column.Index()).HasPlayer() || column.HasEntries() || files.Exists(file);
            // Reporting the file as saved keeps an unneeded one from waiting among the unsaved
            // files.
            if (!needsFile)
                unsaved.Saved(file);
            else if (unsaved.Save(
                         "VelmorrinV2: GameController_User.SaveUsersIfDirty exception: {0}", SaveTopic::Scores, file,
                         [&] { column.SaveIfDirty(); }, SaveIfDirty))
                files.WhenWritten([&column] { column.ResetAllDiskDSaveFlags(); });
        }
        // A column loses its flags only in the WhenWritten callback. Until its file has been
        // written, it still counts as changed.
        step.Commit();
    });
}

bool GameController_Users::CheckGameEnded() {
    // True only when every player's column is finished; empty slots have no say.
    return std::ranges::all_of(Players(), [this](int player) { return columnsInMemory[player].ColumnFinished(); });
}

int GameController_Users::EntriesOf(int player) const {
    return columnsInMemory.at(player).NumberOfRegisteredItems();
}

bool GameController_Users::HasFreeCell(int player) const {
    return columnsInMemory.at(player).HasFreeCell();
}

std::vector<ResultListItem> GameController_Users::Results() const {
    std::vector<ResultListItem> results;
    // The first slots are taken to be the players': with two players, slots 0 and 1 are listed.
    for (const InMemory_Column& column : columnsInMemory | std::views::take(Players().size()))
        results.push_back({column.Name(), column.Sum(), column.IsLeader()});
    return results;
}

// Has to run before CalculateLeader, which compares the sums. Slots without a player are passed
// over.
void GameController_Users::CalculateSums() {
    Log::Line("VelmorrinV2: GameController_User.CalculateSums ");
    for (const int player : Players())
        columnsInMemory[player].CalculateUpperSummary();
}

void GameController_Users::CalculateLeader() {
    Log::Line("VelmorrinV2: GameController_User.CalculateLeader ");
    // Needs at least one player, as an empty list has no maximum. Equal scores share the lead:
    // with 210, 210 and 190, the first two are both marked.
    const int highest = std::ranges::max(Results(), {}, &ResultListItem::Score).Score;
    for (const int player : Players())
        columnsInMemory[player].SetIsLeader(columnsInMemory[player].Sum() == highest);
}

void GameController_Users::Redraw() {
    ActiveMarkers::ShowIndentImages();
    RefreshNames();
    CalculateSums();
    CalculateLeader();
    ShowRegisteredThrows();
    ShowSavedThrows();
    Log::Line("VelmorrinV2: GameController_User.ShowUserColumns ");
    for (const int player : Players())
        OnScreen(player).ShowColumn(columnsInMemory[player]);
    // Saved at the end, so one redraw writes the outcome of all that changed before it.
    SaveIfDirty();
}

void GameController_Users::RefreshNames() {
    Log::Line("VelmorrinV2: GameController_User.RefreshNames ");
    for (const int player : Players())
        OnScreen(player).ShowName(columnsInMemory[player].Name(), columnsInMemory[player].IsAI());
}

void GameController_Users::ShowRegisteredThrows() {
    Log::Line("VelmorrinV2: GameController_User.ShowRegisteredThrows ");
    for (const int player : Players())
        OnScreen(player).ShowRegisteredThrows(columnsInMemory[player].NumberOfRegisteredItems());
}

// Only the active player's column offers suggestions, and none are offered while that is the
// computer's. The other columns are told to hide theirs, which clears those of the turn before.
bool GameController_Users::ShowSuggestions() {
    bool showsAny = false;
    for (const int player : Players()) {
        // The result is assigned and not or-ed, which relies on no more than one column being
        // active at a time.
        if (OnScreen(player).IsActivePlayer() && !columnsInMemory[player].IsAI())
            showsAny = OnScreen(player).ShowSuggestions();
        else
            OnScreen(player).HideSuggestions();
    }
    return showsAny;
}
