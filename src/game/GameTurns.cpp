/*
 * Decides whose turn it is and, in forced games, which row is due. After an entry, AdvanceAfter
 * either leaves the turn, moves it at once through Advance, or starts a timer that ends in
 * EndAutoAdvance. The turn lives in ActiveUserIndex, and each change of it here also raises
 * ActivePlayerChanged. ActivatePlayer reports the new player to the router itself, whereas Advance
 * emits TurnMovedByPlay.
 */
#include <algorithm>
#include <ranges>

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/modes/ScoringMode.h"
#include "rules/scoring/GetThrowResult.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/saves/BackupRestore.h"

namespace {

// A wait this long gives time enough to follow the computer's entry.
constexpr int LongWaitSeconds = 2;

}  // namespace

void GameController_Game::SuggestFor(std::span<const int> faces, bool tutorialRunning) {
    GetThrowResult::Init(faces, tutorialRunning, ActiveUserIndex);
    // Levels are tried upwards from 0 and the first that yields a suggestion stays set. If none
    // does, the last level remains.
    for (int level = 0; level < ThrowResult::LevelCount; ++level) {
        GetThrowResult::SetSuggestLevel(level);
        if (ScoringMode::Current().ShowSuggestions())
            return;
    }
}

void GameController_Game::HideSuggestions() {
    GetThrowResult::SetShowSuggestions(false);
    for (GameController_ColumnOnScreen* column : ColumnsOnScreen)
        column->HideSuggestions();
}

void GameController_Game::EntryMade() {
    BackupRestore::SetLoadedGameChanged(true);
    // One entry per turn: rolling stays locked until, for example, ActivatePlayer allows it again.
    GameController_DiceThrower::Instance()->SetRollAllowed(false);
    HideSuggestions();
}

void GameController_Game::ActivatePlayer(int playerIndex) {
    ActiveUserIndex = playerIndex;
    ActivePlayerChanged = true;
    GameRouter::Current().SetActivePlayer(playerIndex);
    GameController_DiceThrower::Instance()->SetRollAllowed(true);
    HideSuggestions();
}

void GameController_Game::AdvanceAfter(const NetworkThrow& entry) {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    // With a single player there is nobody to pass the turn to, whatever the setting says.
    const bool staysPut =
        settings->AutoAdvance() == Yatzy_Settings::AutoAdvanceNever || settings->NumberOfPlayers() < 2;
    if (staysPut || ScoringMode::IsYahtzeeBonus(entry))
        return;
    // A setting of 0 moves the turn within this call, without a timer.
    settings->AutoAdvance() == 0 ? Advance() : StartAutoAdvance();
}

// The player with the fewest entries, and on a tie the lowest index: entries of 3, 2 and 2 give
// player 1. There must be at least one player, as the minimum of an empty range is undefined.
int GameController_Game::PlayerDue() const {
    const ScoringMode& mode = ScoringMode::Current();
    return std::ranges::min(std::views::iota(0, Yatzy_Settings::Instance()->NumberOfPlayers()), {},
                            [&](int player) { return mode.EntriesOf(player); });
}

// Looks round the table once, starting after `player` and never returning `player`: for player 2
// of 4 the order is 3, 0, 1. Empty when nobody else has a free cell, which is also the result for
// a single player.
std::optional<int> GameController_Game::NextWithFreeCell(int player) const {
    const int players = Yatzy_Settings::Instance()->NumberOfPlayers();
    for (int step = 1; step < players; ++step) {
        if (const int other = (player + step) % players; ScoringMode::Current().HasFreeCell(other))
            return other;
    }
    return std::nullopt;
}

/// Whose turn it was is not stored, so a game that is read back gives it to the player who is due by the sheet, as
/// people at the table would. A joined device has it from its host.
void GameController_Game::TakeUpTurn() {
    if (!Yatzy_Settings::Instance()->PlayersTakeTurns() || GameRouter::Current().IsClientConnectedToHost())
        return;
    // When the player due has no free cell, the turn stays where it is.
    if (const int due = PlayerDue(); due != ActiveUserIndex && ScoringMode::Current().HasFreeCell(due)) {
        ActiveUserIndex = due;
        ActivePlayerChanged = true;
    }
}

void GameController_Game::Advance() {
    const int players = Yatzy_Settings::Instance()->NumberOfPlayers();
    // Whoever has filled every row sits out while anyone has a row left, be it the player who has just entered.
    if (const std::optional<int> next = NextWithFreeCell(ActiveUserIndex))
        ActiveUserIndex = *next;
    else if (!ScoringMode::Current().HasFreeCell(ActiveUserIndex))
        ActiveUserIndex = ActiveUserIndex + 1 < players ? ActiveUserIndex + 1 : 0;
    // Raised even if the index is unchanged, as when the active player is the only one with cells
    // left. If every sheet is full, the turn simply goes to the next index and wraps to 0 after
    // the last.
    ActivePlayerChanged = true;
    emit TurnMovedByPlay();
}

void GameController_Game::StartAutoAdvance() {
    const int seconds = Yatzy_Settings::Instance()->AutoAdvance();
    // The extra time only lengthens short waits: a setting of 1 with an extra of 1 waits 2
    // seconds, while a setting of 2 or more ignores the extra.
    const double wait = seconds < LongWaitSeconds ? seconds + double(AddExtraTimeForAI) : seconds;
    AutoAdvanceRunning = true;
    AutoAdvanceCR = Scene::Current().Tasks().After(wait, this, [this] { EndAutoAdvance(); });
}

void GameController_Game::EndAutoAdvance() {
    StopAutoAdvance(false);
    // The extra counts for one wait only; left in place, it would lengthen the next short one too.
    AddExtraTimeForAI = 0;
    Advance();
}

// Cuts a running wait short. The flag keeps the turn from moving when no wait is running, but
// HandleChanges runs either way.
void GameController_Game::FinishAutoAdvance() {
    if (AutoAdvanceRunning)
        EndAutoAdvance();
    HandleChanges();
}

void GameController_Game::StopAutoAdvance(bool sendToNetwork) {
    AutoAdvanceCR.Cancel();
    AutoAdvanceRunning = false;
    if (sendToNetwork)
        GameRouter::Current().SendStopAutoAdvance();
}

void GameController_Game::FindRowToUse() {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    if (!settings->IsForced())
        return;
    // Only the columns of players count; entries in further columns on screen would distort the
    // comparison with the number of players.
    const auto columns = ColumnsOnScreen | std::views::take(settings->NumberOfPlayers());
    const std::vector<GameController_Item*>& rows = columns.front()->gameItems;

    // From the bottom up, to the first row in which anyone has an entry.
    CurrentForcedRow = int(rows.size()) - 1;
    for (int place = CurrentForcedRow; place >= 0; --place) {
        if (!rows[place]->IsRegistrable())
            continue;
        const auto filled = std::ranges::count_if(columns, [&](const GameController_ColumnOnScreen* column) {
            return column->gameItems[place]->CurrentValue.has_value();
        });
        // With two players, a row holding one entry is itself the row to use. A row holding two
        // leaves CurrentForcedRow at the registrable row below it, found one pass earlier, or at
        // the last row if there is none. On an empty sheet the walk ends at the topmost
        // registrable row.
        if (filled < settings->NumberOfPlayers())
            CurrentForcedRow = place;
        if (filled > 0)
            break;
    }
    Log::Line("VelmorrinV2: GameController_Game.FindRowToUse  CurrentForcedRow={0}", CurrentForcedRow);
}

GameController_Item* GameController_Game::FindItemToUse() const {
    const std::vector<GameController_Item*>& rows = ColumnsOnScreen.front()->gameItems;
    // The range check also covers a sheet without rows, for which FindRowToUse sets -1.
    return CurrentForcedRow >= 0 && CurrentForcedRow < std::ssize(rows) ? rows[CurrentForcedRow] : nullptr;
}
