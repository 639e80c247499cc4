// The computer's turn, step by step. Throws, moves and the take go through the router, as a player's do.

#include <algorithm>

#include "ai/driver/GameController_AI.h"
#include "ai/driver/PrepareBridge_AI.h"
#include "ai/driver/Seating.h"
#include "dice/DiceRouter.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/modes/ScoringMode.h"
#include "rules/score/InMemory_Column.h"
#include "rules/settings/Yatzy_Settings.h"

using enum RollState::eState;

namespace {

// Milliseconds, before `speedMultiplier`.
constexpr int FirstRollPause = 1200;
constexpr int ThinkingPause = 800;
constexpr int ThinkingPauseAfterQuestion = 400;
constexpr int NextRollPause = 700;

// A computer that is faster than this moves its dice as briskly as a finger does.
constexpr int LeisurelySpeed = 50;

GameController_DiceThrower& Board() {
    return *GameController_DiceThrower::Instance();
}

/// The stop question counts as one.
bool NoDialogIsOpen() {
    return !GameState::Instance()->popupOpen;
}

bool DiceLieStill() {
    return !Board().AnyPhysDiesMoving() && std::ranges::none_of(Board().PhysicsDice, &MyPhysicsDie::IsTravelling);
}

std::vector<MovePlan::Die> DiceOnBoard() {
    std::vector<MovePlan::Die> dice;
    for (const MyPhysicsDie* die : Board().PhysicsDice)
        dice.push_back({die->Value(), die->HoldsSlot()});
    return dice;
}

/// The row that takes the dice. A further Yahtzee also adds its bonus to the Yahtzee row, which is full by then.
int RowOfTheDice(const Yatzy_AI::AIResult& decision) {
    return decision.ResultTypeBonus != Yatzy_AI::CellType::None ? decision.ResultTypeBonus : decision.ResultType;
}

/// Whether the library's row is empty in the computer's column, and belongs to this game.
bool IsFree(int row) {
    if (row < 0 || row >= Yatzy_AI::CellType::None)
        return false;
    const InMemory_Item& cell = Seating::ActiveColumn().Item(PrepareBridge_AI::MapAITypeToMainType(row));
    return cell.InCurrentGameType() && !cell.CurrentValue();
}

/// An entry for the dice as they lie, into the column as it is now.
Yatzy_AI::AIResult DecideNow() {
    return Decide(PrepareBridge_AI::Init(Seating::ActiveColumn()), false, Yatzy_Settings::Instance()->YahtzeeBonus());
}

void Write(int player, int row, int score) {
    GameController_Game& game = *GameController_Game::Instance();
    const eCellType type = PrepareBridge_AI::MapAITypeToMainType(row);
    GameController_Item& cell = *game.ColumnsOnScreen[player]->GetItem(type);
    // A Yahtzee bonus of 0 leaves its row as it is, and entering that would pass the turn on twice.
    if (cell.CurrentValue == score)
        return;
    game.ItemsToAnimate.push_back(ScoringMode::Current().GetItemToAnimate(player, player, type));
    cell.AnimateTwice = true;
    cell.SetValue(score);
}

}  // namespace

void GameController_AI::BeginRound() {
    Pause(FirstRollPause, &GameController_AI::PrepareRoll);
}

void GameController_AI::PrepareRoll() {
    // The board would ignore the press.
    Await(NoDialogIsOpen, &GameController_AI::RollDice);
}

void GameController_AI::RollDice() {
    Log::Line("VelmorrinV2: GameController_AI.RollDice ");
    hasRolled = true;
    Board().Button_Roll_Pressed();
}

void GameController_AI::Event_RollFinished() {
    Checkpoint(ThinkingPause, ThinkingPauseAfterQuestion, &GameController_AI::Event_RollFinished_AfterPause);
}

void GameController_AI::Event_RollFinished_AfterPause() {
    const Yatzy_AI::Bridge bridge = PrepareBridge_AI::Init(Seating::ActiveColumn());
    const RollState::eState state = Board().rollState.EState;
    const bool mayRollAgain = state == WaitingForNextRoll || state == AllDiceInSaveArea;
    EvaluationResult = Decide(bridge, mayRollAgain, Yatzy_Settings::Instance()->YahtzeeBonus());
    if (Log::Enabled())
        Log::Line("VelmorrinV2: GameController_AI.Event_RollFinished Roll {0} {1}", bridge.Roll,
                  EvaluationResult.ToString());

    if (!EvaluationResult.RegisterThrow) {
        moves = MovePlan::For(EvaluationResult.KeepTheseDice, DiceOnBoard());
        NextMove();
    } else if (state == AllRollsMade_WaitingForAllDiceAtSave) {
        Event_RollFinished();
    } else {
        GatherDice();
    }
}

void GameController_AI::NextMove() {
    Log::Line("VelmorrinV2: GameController_AI.NextMove");
    if (moves.MoveToGamearea.empty())
        return MoveDiceToSave();
    DiceRouter::Current().MoveDieToPlayArea(moves.MoveToGamearea.front(), false);
    moves.MoveToGamearea.erase(moves.MoveToGamearea.begin());
    Await(DiceLieStill, &GameController_AI::NextMove);
}

void GameController_AI::MoveDiceToSave() {
    Log::Line("VelmorrinV2: GameController_AI.MoveDiceToSave");
    const bool moveAuto = speedMultiplier >= LeisurelySpeed;
    for (const int idx : moves.MoveToSaved)
        DiceRouter::Current().MoveDieToSaveArea(idx, moveAuto);
    Await(DiceLieStill, &GameController_AI::AllMoved);
}

void GameController_AI::AllMoved() {
    Checkpoint(NextRollPause, NextRollPause, &GameController_AI::PrepareRoll);
}

void GameController_AI::GatherDice() {
    if (Board().AllPhysDieSaved()) {
        Log::Line("VelmorrinV2: GameController_AI.Event_RollFinished Roll Register AllPhysDieSaved");
    } else {
        Log::Line("VelmorrinV2: GameController_AI.Event_RollFinished Roll Register !AllPhysDieSaved");
        Board().Button_Take_Pressed();
    }
    Await(DiceLieStill, &GameController_AI::FinishRound);
}

void GameController_AI::FinishRound() {
    Log::Line("VelmorrinV2: GameController_AI.FinishRound");
    // Besides the stop question, a dialog may be about the last entry, which must not change behind it.
    Await(NoDialogIsOpen, &GameController_AI::FinishRound2);
}

void GameController_AI::FinishRound2() {
    // The rules choose among the free rows of the column as it was when they chose, and an entry must never be lost
    // under another one.
    if (!IsFree(RowOfTheDice(EvaluationResult))) {
        Log::Error("VelmorrinV2: GameController_AI.FinishRound2 the row is not free: {0}", EvaluationResult.ToString());
        EvaluationResult = DecideNow();
        if (!IsFree(RowOfTheDice(EvaluationResult)))
            return Abandon();
    }
    GameController_Game& game = *GameController_Game::Instance();
    const int player = game.ActiveUserIndex;
    // Every device of a shared game times the advance itself, and they must agree.
    if (!DiceRouter::Current().IsConnectedToSomeoneExceptMyself())
        game.AddExtraTimeForAI = float(speedMultiplier) / 100;
    Write(player, EvaluationResult.ResultType, EvaluationResult.DiceSum);
    if (EvaluationResult.ResultTypeBonus != Yatzy_AI::CellType::None)
        Write(player, EvaluationResult.ResultTypeBonus, EvaluationResult.DiceSumBonus);
    Board().SetRollAllowed(false);
    game.HideSuggestions();
    game.PageChanged = true;
    End_AI();

    // With everyone else finished, nobody would hand the turn back.
    if (Seating::TurnAdvances() && Seating::HasFreeCell(player) && !Seating::NextWithFreeCell(player))
        Seating::HandTurnTo(player);
}
