#include "settings-dialog/GameShape.h"

#include <algorithm>
#include <optional>

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameRouter.h"
#include "game/history/History.h"
#include "game/modes/GameController_Users.h"
#include "platform/files/UnsavedFiles.h"
#include "rules/GameState.h"
#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

GameController_Users& Users() {
    return *GameController_Users::Instance();
}

std::optional<int> AIColumn() {
    const auto found = std::ranges::find_if(Users().columnsInMemory, &InMemory_Column::IsAI);
    return found == Users().columnsInMemory.end() ? std::nullopt : std::optional(found->Index());
}

/// Whether the computer may sit down at a column that comes into play: one that it left, or one without scores.
bool IsFreeForComputer(const InMemory_Column& column, const QString& name) {
    return column.Name() == name || !column.HasEntries();
}

/// The column that comes into play for the computer must not bring in the scores of a player who has left. That player
/// moves one place further out, to come back with them when there are more players again. Scores are never thrown
/// away for it: when every place out of play holds some, the computer takes the first as it stands.
void MakeRoomForComputer(int seat, const QString& name) {
    const auto& columns = Users().columnsInMemory;
    for (int other = seat; other < Limits::PlayerSlots; ++other) {
        if (IsFreeForComputer(columns[other], name)) {
            if (other != seat)
                Users().Switch(other, seat);
            return;
        }
    }
}

/// At a full table the computer takes over the last player's column, as it stands.
void AddAIColumn(Yatzy_Settings& settings) {
    if (settings.NumberOfPlayers() < Limits::PlayerSlots)
        MakeRoomForComputer(settings.NumberOfPlayers(), settings.AIName());
    settings.SetNumberOfPlayers(std::min(settings.NumberOfPlayers() + 1, Limits::PlayerSlots));
    const int last = settings.NumberOfPlayers() - 1;
    Users().columnsInMemory[last].SetIsAI(true);
    Users().SetName(last, settings.AIName(), false);
    GameState::Instance()->ActivePlayerChanged |= GameState::Instance()->ActiveUserIndex == last;
}

void RemoveAIColumn(Yatzy_Settings& settings, int index) {
    Users().columnsInMemory[index].SetIsAI(false);
    const int last = settings.NumberOfPlayers() - 1;
    if (index > last)
        return;
    if (index < last) {
        Users().Switch(index, last);
        GameRouter::Current().SwitchColumns(index, last);
    }
    settings.SetNumberOfPlayers(std::max(last, 1));
}

/// Only while the players' columns are loaded, which they are not in a score-a-sheet game.
void FollowSettings(Yatzy_Settings& settings) {
    const std::optional<int> index = AIColumn();
    if (index.has_value() == settings.PlayAgainstDevice_Active())
        return;
    index ? RemoveAIColumn(settings, *index) : AddAIColumn(settings);
    // The columns and the settings that seat the computer change together.
    Guarded("VelmorrinV2: Yatzy_Settings.Save exception: {0}", [&] {
        const UnsavedFiles::Together together;
        DataFolder::Step step(Scene::Current().Files());
        Users().SaveIfDirty();
        settings.Save(false);
        step.Commit();
    });
    GameState::Instance()->NumberOfPlayersChanged = true;
}

}  // namespace

void GameShape::SetGameType(Yatzy_Settings& settings, eGameType type) {
    const bool hadColumns = !settings.IsSheet();
    settings.SetGameType(type);
    GameState::Instance()->GameTypeChanged = true;
    History::Clear();

    if (!hadColumns && settings.IsSheet())
        return;
    if (!hadColumns)
        Users().Load();
    FollowSettings(settings);
}

void GameShape::SetNumberOfPlayers(Yatzy_Settings& settings, int count) {
    const std::optional<int> index = settings.IsSheet() ? std::nullopt : AIColumn();
    settings.SetNumberOfPlayers(index ? std::max(count, 2) : count);
    if (const int last = settings.NumberOfPlayers() - 1; index > last)
        Users().Switch(*index, last);
    GameState::Instance()->NumberOfPlayersChanged = true;
}

void GameShape::SetInAppDicePlay(Yatzy_Settings& settings, bool on) {
    settings.SetInAppDicePlay(on);
    GameState::Instance()->PageChanged = GameState::Instance()->GameTypeChanged = true;
    GameController_DiceThrower::Instance()->rollState.SetState(RollState::eState::WaitingForFirstRoll);
    PreparePlayAgainstDevice(settings);
}

void GameShape::SetPlayAgainstDevice(Yatzy_Settings& settings, bool on) {
    settings.SetPlayAgainstDevice(on);
    PreparePlayAgainstDevice(settings);
}

void GameShape::PreparePlayAgainstDevice(Yatzy_Settings& settings) {
    if (!settings.IsSheet() && !GameRouter::Current().IsClientConnectedToHost())
        FollowSettings(settings);
}
