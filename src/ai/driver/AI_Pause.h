#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/UiPressArea.h"

/// The question whether the computer player should stop, and the checkpoints at which its turn waits for the answer.
class AI_Pause : public Component, public Singleton<AI_Pause> {
    Q_OBJECT
    QML_ELEMENT
    /// Lies over the score cells while the computer plays.
    SCREEN_OBJECT(UiPressArea, background)

public:
    using Component::Component;
    void Awake() override;
    void Update() override;

    /// Only while this device plays the computer's turn.
    void ShowPauseQuestion();
    /// The checkpoint. True while the question is open; `cont` then runs once, if the user lets the turn go on.
    bool ShouldIWaitOnConfirmation(std::function<void()> cont);
    /// Whether the user has answered Yes since the last call.
    bool IsBreakRequested() { return std::exchange(BreakRequested, false); }
    /// The turn is over: takes the question back, and forgets its answer.
    void Withdraw();

private:
    void PointerDownOnBackground() { ShowPauseQuestion(); }
    void StopAI();
    void ContinueAI();

    std::function<void()> AIContinuation;
    bool ConfirmationOpen = false;
    bool BreakRequested = false;
};
