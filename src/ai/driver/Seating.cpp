#include "ai/driver/Seating.h"

#include <algorithm>
#include <ranges>

#include "game/GameController_Game.h"
#include "game/modes/GameController_Users.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

const Yatzy_Settings& Settings() {
    return *Yatzy_Settings::Instance();
}

InMemory_Column& ColumnOf(int player) {
    return GameController_Users::Instance()->columnsInMemory.at(player);
}

}  // namespace

InMemory_Column& Seating::ActiveColumn() {
    return ColumnOf(GameState::Instance()->ActiveUserIndex);
}

bool Seating::IsComputer(int player) {
    return Settings().InAppDicePlay() && !Settings().IsSheet() && !Settings().IsForced() && ColumnOf(player).IsAI();
}

bool Seating::HasFreeCell(int player) {
    return std::ranges::any_of(ColumnOf(player).ItemsInMemory, [](const InMemory_Item& item) {
        return item.IsRegistrable() && item.InCurrentGameType() && !item.CurrentValue();
    });
}

std::optional<int> Seating::NextWithFreeCell(int player) {
    const int players = Settings().NumberOfPlayers();
    for (int step = 1; step < players; ++step) {
        if (const int other = (player + step) % players; HasFreeCell(other))
            return other;
    }
    return std::nullopt;
}

int Seating::PlayerDue() {
    return std::ranges::min(std::views::iota(0, Settings().NumberOfPlayers()), {},
                            [](int player) { return ColumnOf(player).NumberOfRegisteredItems(); });
}

bool Seating::TurnAdvances() {
    return Settings().PlayersTakeTurns() && Settings().AutoAdvance() != Yatzy_Settings::AutoAdvanceNever;
}

void Seating::HandTurnTo(int player) {
    GameController_Game::Instance()->ActivatePlayer(player);
    GameController_Game::Instance()->StopAutoAdvance(true);
}
