#include "game/modes/ScoringMode.h"

#include <array>

#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/Sound.h"
#include "game/modes/GameController_Sheet.h"
#include "game/modes/GameController_Users.h"
#include "platform/files/UnsavedFiles.h"
#include "rules/Limits.h"
#include "rules/SaveTopics.h"
#include "rules/scoring/GetThrowResult.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/Statistics.h"

namespace {
constexpr int PlainYahtzee = 50;

/// Whether the dice are to stay where an entry has left them: nobody has thrown since, and no turn of the computer is
/// under way, which an undo ends by clearing its dice away.
bool DiceLieAsEntered() {
    const RollState::eState state = GameController_DiceThrower::Instance()->rollState.EState;
    const bool waits =
        state == RollState::eState::WaitingForActivation || state == RollState::eState::WaitingForFirstRoll;
    return waits && !DiceTurn::Current().AI_Running();
}

std::array<ScoringMode*, 2> BothModes() {
    return {GameController_Users::Instance(), GameController_Sheet::Instance()};
}
}  // namespace

ScoringMode& ScoringMode::Current() {
    if (Yatzy_Settings::Instance()->IsSheet())
        return *GameController_Sheet::Instance();
    return *GameController_Users::Instance();
}

std::ranges::iota_view<int, int> ScoringMode::Players() {
    return std::views::iota(0, Yatzy_Settings::Instance()->NumberOfPlayers());
}

void ScoringMode::SaveIfDirty() {
    const char* const failure = Yatzy_Settings::Instance()->IsSheet()
                                    ? "VelmorrinV2: InMemory_Sheet.Save Exception, {0}"
                                    : "VelmorrinV2: GameController_User.SaveUsersIfDirty exception: {0}";
    Guarded(failure, [] {
        DataFolder::Step step(Scene::Current().Files());
        // A change of game type may have left the scores of the other mode unsaved, which a load of its files keeps.
        for (ScoringMode* mode : BothModes()) {
            if (mode->isLoaded)
                mode->SaveSlots();
        }
        if (Statistics* statistics = Singleton<Statistics>::Existing())
            statistics->SaveIfUnsaved();
        // With them, what belongs with them, as the settings of the table that they are of.
        UnsavedFiles::Current().Retry(SaveTopic::IsOfTheGame);
        step.Commit();
    });
}

void ScoringMode::FilesReplaced() {
    for (ScoringMode* mode : BothModes()) {
        mode->isLoaded = false;
        for (int slot = 0; slot < Limits::PlayerSlots; ++slot)
            UnsavedFiles::Current().Saved(mode->FileOf(slot));
    }
}

std::vector<bool> ScoringMode::SlotsToRead() {
    std::vector<bool> toRead;
    for (int slot = 0; slot < Limits::PlayerSlots; ++slot)
        toRead.push_back(!isLoaded || !UnsavedFiles::Current().IsFileUnsaved(FileOf(slot)));
    isLoaded = true;
    return toRead;
}

void ScoringMode::Update() {
    if (!std::exchange(PulseThrowCounters, false))
        return;
    for (const int player : Players())
        GameController_Game::Instance()->ColumnsOnScreen[player]->PulseThrowCounter();
    Sound::PlayPlayerImbalance();
}

InMemory_Item* ScoringMode::GetItemToAnimate(int userIndex, int column, eCellType cellType) {
    return ColumnOf(userIndex, column).GetItemToAnimate(cellType);
}

InMemory_Column& ScoringMode::ColumnShownAt(int column) {
    return ColumnOf(GameState::Instance()->ActiveUserIndex, column);
}

bool ScoringMode::IsYahtzeeBonus(const NetworkThrow& entry) {
    return Yatzy_Settings::Instance()->IsYahtzee() && entry.type == eCellType::Yatzy && entry.Score() > PlainYahtzee;
}

bool ScoringMode::Record(const NetworkThrow& entry, int player, const QString& name) {
    InMemory_Column& column = ColumnOf(player, entry.Column);
    const std::optional<int> oldValue = column.SetValue(entry.type, entry.Score(), entry.ValueIndicator);
    HistoryItem item{oldValue, entry.Score(), name, entry.Column, entry.type, player, column.ID(), std::nullopt};
    // Until the next roll is read, a hold or the popup must not offer these dice to anyone again, unless the entry is
    // taken back.
    if (!IsYahtzeeBonus(entry))
        item.UsedDice = GetThrowResult::UseUp();
    History::SaveItem(std::move(item));
    if (oldValue == entry.Score())
        Sound::PlaySameEntryWarning();
    return oldValue != entry.Score();
}

void ScoringMode::Restore(const HistoryItem& item, int player) {
    GameState* game = GameState::Instance();
    const int column = Yatzy_Settings::Instance()->IsSheet() ? item.Column : player;
    ColumnOf(player, column).SetValue(item.CellType, item.OldValue, eValueIndicator::Normal);
    game->ActivePlayerChanged |= std::exchange(game->ActiveUserIndex, player) != player;
    // Any other dice on the board stay with the player who threw them.
    if (item.UsedDice && DiceLieAsEntered())
        GetThrowResult::OfferAgain(*item.UsedDice, GameController_DiceThrower::Instance()->Faces(), player);
}

void ScoringMode::NoteTurnOf(int player) {
    if (Players().size() > 1)
        PulseThrowCounters |= std::exchange(LastPlayer, player) == player;
}

bool ScoringMode::HaveDriftedApart(const std::function<int(int)>& entriesOf) {
    const auto [fewest, most] = std::ranges::minmax(Players() | std::views::transform(entriesOf));
    return most - fewest >= 2;
}

void ScoringMode::Switch(int fromIndex, int toIndex) {
    if (std::min(fromIndex, toIndex) < 0 || std::max(fromIndex, toIndex) >= Limits::PlayerSlots)
        throw std::out_of_range("there is no such player");
    Yatzy_Settings* settings = Yatzy_Settings::Instance();
    GameState* game = GameState::Instance();
    MovePlayer(fromIndex, toIndex);
    Move(settings->PlayerSkin(), fromIndex, toIndex);
    Move(settings->PlayerDiceSkin(), fromIndex, toIndex);

    // The turn stays with its player, and the dice with the player who threw them.
    std::vector order{0, 1, 2, 3, 4, 5};
    Move(order, fromIndex, toIndex);
    const auto placeOf = [&](int player) { return int(std::ranges::find(order, player) - order.begin()); };
    if (settings->PlayersTakeTurns()) {
        game->ActiveUserIndex = placeOf(game->ActiveUserIndex);
        GetThrowResult::MoveThrower(placeOf);
    }
    game->PageChanged = true;
}

int ScoringMode::GetSavedThrows(int player) {
    return SavedThrowsColumn(player < 0 ? GameState::Instance()->ActiveUserIndex : player).SavedThrows();
}

int ScoringMode::SetSavedThrows(int count) {
    GameState* game = GameState::Instance();
    SavedThrowsColumn(game->ActiveUserIndex).SetSavedThrows(count);
    game->SavedThrowsChanged = true;
    // The entry that ends a game reaches the folder with the game's statistics, at the page rebuild.
    if (game->WinnerInfoDisplayed || !CheckGameEnded())
        SaveIfDirty();
    return GetSavedThrows();
}

void ScoringMode::ShowSavedThrows() {
    Log::Line(Yatzy_Settings::Instance()->IsSheet() ? "VelmorrinV2: GameController_Sheet.ShowSavedThrows"
                                                    : "VelmorrinV2: GameController_User.ShowSavedThrows ");
    for (GameController_ColumnOnScreen* column : GameController_Game::Instance()->ColumnsOnScreen)
        column->ShowSavedThrows(GetSavedThrows(column->PlayerIndex()));
}

void ScoringMode::ShowSummaries() {
    if (Yatzy_Settings::Instance()->IsSheet())
        Log::Line("VelmorrinV2: GameController_Sheet.ShowAllColumnSummaries");
    for (const GameController_ColumnOnScreen* column : GameController_Game::Instance()->ColumnsOnScreen) {
        for (GameController_Item* item : column->gameItems) {
            if (item->CellCategory == eCellCategory::TotalSummary)
                item->ShowValue();
        }
    }
}
