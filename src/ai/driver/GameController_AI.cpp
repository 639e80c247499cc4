#include "ai/driver/GameController_AI.h"

#include "ai/driver/AI_Pause.h"
#include "ai/driver/Seating.h"
#include "dice/DiceRouter.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/history/History.h"
#include "rules/GameState.h"
#include "rules/score/InMemory_Column.h"
#include "rules/settings/Yatzy_Settings.h"

using enum RollState::eState;

namespace {

constexpr int PauseSpreadMilliseconds = 250;

GameController_DiceThrower& Board() {
    return *GameController_DiceThrower::Instance();
}

int ActivePlayer() {
    return GameState::Instance()->ActiveUserIndex;
}

bool MayPlayHere() {
    return DiceRouter::Current().IsServerOrStandalone() && !Board().TutorialRunning;
}

}  // namespace

void GameController_AI::Awake() {
    On(&Board(), &GameController_DiceThrower::RollFinishedEvent, [this] {
        if (AI_Running && hasRolled)
            Event_RollFinished();
    });
}

void GameController_AI::Update() {
    FollowGame();
    if (AI_Running && AI_Pause::Instance()->IsBreakRequested())
        Stop();
    RunDueStep();
}

bool GameController_AI::IsPlaying() const {
    if (DiceRouter::Current().IsServerOrStandalone())
        return AI_Running;
    return Yatzy_Settings::Instance()->PlayersTakeTurns() && Seating::IsComputer(ActivePlayer()) &&
           Seating::HasFreeCell(ActivePlayer()) && Board().rollState.EState != WaitingForActivation;
}

void GameController_AI::ShowPauseQuestion() {
    AI_Pause::Instance()->ShowPauseQuestion();
}

void GameController_AI::Play() {
    Abandon();
    // This starts afresh, and a game that has just been read back has its due turn from the game already.
    isGameReplaced = false;
    knownEntries = History::Items().size();
    if (!MayPlayHere() || !Seating::IsComputer(ActivePlayer()))
        return;
    if (Seating::HasFreeCell(ActivePlayer()))
        return Start_AI();
    // Nobody else would move the turn on from a column that is full.
    if (const auto next = Seating::NextWithFreeCell(ActivePlayer()); next && Seating::TurnAdvances())
        Seating::HandTurnTo(*next);
}

void GameController_AI::Start_AI() {
    Log::Line("VelmorrinV2: GameController_AI.Start_AI ");
    AI_Running = true;
    column = Seating::ActiveColumn().ID();
    hasRolled = false;
    BeginRound();
}

void GameController_AI::End_AI() {
    Log::Line("VelmorrinV2: GameController_AI.End_AI ");
    AI_Running = false;
    runAfterWakeup = nullptr;
    knownEntries = History::Items().size();
    AI_Pause::Instance()->Withdraw();
}

/// Ends a turn without an entry, and clears its dice away.
void GameController_AI::Abandon() {
    if (!AI_Running)
        return;
    End_AI();
    if (!MayPlayHere())
        return;
    DiceRouter::Current().ResetOwner();
    Board().InitDiceThrower();
}

/// The user has stopped the turn, which goes back to the player before if that player has a row left. Its dice go
/// with the board: nobody may enter them. When only the computer has rows left, its turn begins again.
void GameController_AI::Stop() {
    const int players = Yatzy_Settings::Instance()->NumberOfPlayers();
    Abandon();
    if (const int before = (ActivePlayer() + players - 1) % players; Seating::HasFreeCell(before))
        Seating::HandTurnTo(before);
    else if (const auto next = Seating::NextWithFreeCell(ActivePlayer()))
        Seating::HandTurnTo(*next);
    else if (Seating::HasFreeCell(ActivePlayer()))
        Seating::HandTurnTo(ActivePlayer());
}

/// Ends a turn when the game has changed under it, and begins one when the change leaves it the computer's.
void GameController_AI::FollowGame() {
    const size_t entries = History::Items().size();
    const size_t entriesBefore = std::exchange(knownEntries, entries);
    if (std::exchange(isGameReplaced, false)) {
        Abandon();
        TakeUpGame();
    } else if (entries > entriesBefore) {
        Abandon();
    } else if (entries < entriesBefore || (AI_Running && !IsTurnIntact())) {
        Abandon();
        // By way of the game, so that every device starts the round afresh.
        if (MayPlayHere() && Seating::IsComputer(ActivePlayer()))
            Seating::HandTurnTo(ActivePlayer());
    }
}

/// Whose turn it was is not stored. People sort that out among themselves, but the computer has to be told.
void GameController_AI::TakeUpGame() {
    if (!MayPlayHere() || !Yatzy_Settings::Instance()->PlayersTakeTurns())
        return;
    const int due = Seating::PlayerDue();
    if (Seating::HasFreeCell(due) && (Seating::IsComputer(due) || Seating::IsComputer(ActivePlayer())))
        Seating::HandTurnTo(due);
}

bool GameController_AI::IsTurnIntact() const {
    const RollState::eState state = Board().rollState.EState;
    const bool isRoundReset = hasRolled && (state == WaitingForFirstRoll || state == WaitingForActivation);
    return MayPlayHere() && Seating::IsComputer(ActivePlayer()) && Seating::ActiveColumn().ID() == column &&
           !isRoundReset;
}

void GameController_AI::Pause(int milliseconds, Step step) {
    const int spread = Scene::Current().Chance().Range(-PauseSpreadMilliseconds, PauseSpreadMilliseconds);
    const int scaled = milliseconds * speedMultiplier / 100 + spread * speedMultiplier / 100;
    runAfterWakeup = step;
    wakeUpAt = Scene::Current().Time() + scaled / 1000.0;
    wakeUpIf = nullptr;
}

void GameController_AI::Await(bool (*condition)(), Step step) {
    runAfterWakeup = step;
    wakeUpAt = 0;
    wakeUpIf = condition;
}

void GameController_AI::Checkpoint(int pause, int pauseAfterQuestion, Step step) {
    if (!AI_Pause::Instance()->ShouldIWaitOnConfirmation([=, this] { Pause(pauseAfterQuestion, step); }))
        Pause(pause, step);
}

void GameController_AI::RunDueStep() {
    while (runAfterWakeup && Scene::Current().Time() > wakeUpAt && (!wakeUpIf || wakeUpIf()))
        (this->*std::exchange(runAfterWakeup, nullptr))();
}
