/*
 * Answers the computer player's questions about seats and turns by asking the game, its settings
 * and the scoring mode. It holds no state of its own, so each answer reflects the moment of the
 * call and may differ after `HandTurnTo`.
 */
#include "ai/driver/Seating.h"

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
    // The settings are tested first, so a player's column is looked up only in a game where the
    // dice are thrown in the app.
    return Settings().InAppDicePlay() && !Settings().IsSheet() && !Settings().IsForced() && ColumnOf(player).IsAI();
}

bool Seating::HasFreeCell(int player) {
    return ScoringMode::Current().HasFreeCell(player);
}

std::optional<int> Seating::NextWithFreeCell(int player) {
    return GameController_Game::Instance()->NextWithFreeCell(player);
}

int Seating::PlayerDue() {
    return GameController_Game::Instance()->PlayerDue();
}

bool Seating::TurnAdvances() {
    return Settings().PlayersTakeTurns() && Settings().AutoAdvance() != Yatzy_Settings::AutoAdvanceNever;
}

void Seating::HandTurnTo(int player) {
    // Activation comes first, then the advance is called off, so one still pending cannot move the
    // turn past this player.
    GameController_Game::Instance()->ActivatePlayer(player);
    GameController_Game::Instance()->StopAutoAdvance(true);
}
