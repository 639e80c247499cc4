/*
 * Asks whether the computer should stop playing, and holds its turn until there is an answer. A
 * press on the background opens the question, and the turn leaves its next step at a checkpoint
 * meanwhile. A refusal runs that step, while a stop only leaves a request for the turn to collect.
 */
#include "ai/driver/AI_Pause.h"

#include "ai/driver/GameController_AI.h"
#include "ai/driver/Seating.h"
#include "dice/board/GameController_DiceThrower.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "rules/GameState.h"

namespace {

using Question = GameController_GenericConfirmationModalPanel;

constexpr int QuestionHeight = 300;

QString Header() {
    return Translate("AI_StopQuestion_Header");
}

/// There is one question dialog, and a notice may take it over.
bool IsQuestionShown() {
    // The header text tells this question from a notice in the same dialog.
    return Question::Instance()->IsOpen() && Question::Instance()->headerText->Text() == Header();
}

/// What a stop does: the turn goes to another player, or, when only the computer has rows left, it begins again.
QString Message() {
    const bool othersHaveRows = Seating::NextWithFreeCell(GameState::Instance()->ActiveUserIndex).has_value();
    return Translate(othersHaveRows ? "AI_StopQuestion_Message" : "AI_StopQuestion_Message_LastTurn");
}

}  // namespace

void AI_Pause::Awake() {
    On(background, &UiPressArea::PointerDown, &AI_Pause::PointerDownOnBackground);
}

void AI_Pause::Update() {
    background->setVisible(GameController_AI::Instance()->IsPlaying());
    // If the question vanished without an answer, the turn goes on; otherwise it would wait
    // forever.
    if (ConfirmationOpen && !IsQuestionShown())
        ContinueAI();
}

void AI_Pause::ShowPauseQuestion() {
    if (!GameController_AI::Instance()->AI_Running)
        return;
    ConfirmationOpen = true;
    GameController_DiceThrower::Instance()->DisableDiceCamera();
    Question::Instance()->OpenConfirmationPanelWithCancelAction([this] { StopAI(); }, [this] { ContinueAI(); },
                                                                Header(), Message(), QuestionHeight, true, false);
}

void AI_Pause::StopAI() {
    ConfirmationOpen = false;
    BreakRequested = true;
}

void AI_Pause::ContinueAI() {
    GameController_DiceThrower::Instance()->EnableDiceCamera();
    ConfirmationOpen = false;
    // The slot is emptied before the call, so the step runs once and can store a new one at the
    // next checkpoint.
    if (const auto cont = std::exchange(AIContinuation, nullptr))
        cont();
}

bool AI_Pause::ShouldIWaitOnConfirmation(std::function<void()> cont) {
    // With no question open, this also drops any step left from before.
    AIContinuation = ConfirmationOpen ? std::move(cont) : nullptr;
    return ConfirmationOpen;
}

void AI_Pause::Withdraw() {
    // Cleared first, so that `ContinueAI` below only restores the camera and the flag and does not
    // resume the finished turn.
    AIContinuation = nullptr;
    BreakRequested = false;
    if (!ConfirmationOpen)
        return;
    if (IsQuestionShown())
        Question::Instance()->ClosePanel();
    ContinueAI();
}
