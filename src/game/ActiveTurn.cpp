/*
 * Links the dice board to the game for the active turn: it passes the thrown faces on for scoring,
 * decides whether the marks stay visible, and forwards saved throws to the current scoring mode.
 * When the game is replaced, it resets the board and forgets the dice.
 */
#include "game/ActiveTurn.h"

#include "dice/DiceRouter.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/modes/ScoringMode.h"
#include "rules/scoring/GetThrowResult.h"
#include "rules/settings/Yatzy_Settings.h"

void ActiveTurn::Awake() {
    On(GameController_Game::Instance(), &GameController_Game::GameReplaced, &ActiveTurn::StartAfresh);
}

void ActiveTurn::StartAfresh() {
    GameController_DiceThrower& board = *GameController_DiceThrower::Instance();
    // A board still waiting for its first roll needs no reset, but the scores and marks are
    // cleared in either case.
    if (board.rollState.EState != RollState::eState::WaitingForFirstRoll) {
        DiceRouter::Current().ResetOwner();
        board.InitDiceThrower();
    }
    ForgetDice();
}

void ActiveTurn::ShowSuggestions(bool onRoundEnd) {
    const GameController_DiceThrower& board = *GameController_DiceThrower::Instance();
    // The dice are scored whether or not marks are wanted: an entry takes its value from that.
    GameController_Game::Instance()->SuggestFor(board.Faces(), board.TutorialRunning);

    const eSuggestion when = Yatzy_Settings::Instance()->ShowSuggestions();
    const bool isWanted = when == eSuggestion::Always || (when == eSuggestion::AtRoundEnd && onRoundEnd);
    // Marks are taken away again after scoring. With AtRoundEnd, a throw in mid-round is scored
    // but shows none, and a device that is not rolling shows none under any setting.
    if (!board.ImTheRoller || !isWanted)
        HideSuggestions();
}

void ActiveTurn::HideSuggestions() {
    GameController_Game::Instance()->HideSuggestions();
}

void ActiveTurn::ForgetDice() {
    GetThrowResult::Clear();
    HideSuggestions();
}

int ActiveTurn::GetSavedThrows() {
    return ScoringMode::Current().GetSavedThrows();
}

void ActiveTurn::DecreaseSavedThrows() {
    ScoringMode::Current().DecreaseSavedThrows();
}
