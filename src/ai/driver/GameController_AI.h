#pragma once

#include <QUuid>

#include "ai/driver/Decision.h"
#include "game/ActiveTurn.h"
#include "platform/scene/Component.h"

/// Plays the computer player's turn on the dice board as a person would, one step at a time. In a shared game only the
/// host plays it. Steps run in this component's frame, after the game's, so they never meet a game that is half
/// changed. Each group of operations below is defined in the file that its heading names.
class GameController_AI : public Component, public Singleton<GameController_AI>, public ComputerPlayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// This device is playing a turn.
    bool AI_Running = false;
    /// Every pause lasts this many percent of its length.
    int speedMultiplier = 50;

    // GameController_AI.cpp: when a turn begins and ends.
    void Awake() override;
    void Update() override;
    /// Begins a turn if the active column is the computer's; one that is under way starts over.
    void Play();
    /// The sheet holds another game now.
    void OnGameReplaced() { isGameReplaced = true; }
    /// Also true on a joined device while the host plays the turn.
    bool IsPlaying() const override;
    void ShowPauseQuestion() override;

private:
    using Step = void (GameController_AI::*)();

    void Start_AI();
    void End_AI();
    void Abandon();
    void Stop();
    void FollowGame();
    void TakeUpGame();
    bool IsTurnIntact() const;

    void Pause(int milliseconds, Step step);
    void Await(bool (*condition)(), Step step);
    /// Pauses before the step, but first waits for the answer to an open stop question.
    void Checkpoint(int pause, int pauseAfterQuestion, Step step);
    void RunDueStep();

    // TurnSteps.cpp: the turn, in the order of its steps.
    void BeginRound();
    void PrepareRoll();
    void RollDice();
    void Event_RollFinished();
    void Event_RollFinished_AfterPause();
    void GatherDice();
    void NextMove();
    void MoveDiceToSave();
    void AllMoved();
    void FinishRound();
    void FinishRound2();

    // The pending step runs once its time has passed and its condition holds.
    Step runAfterWakeup = nullptr;
    double wakeUpAt = 0;
    bool (*wakeUpIf)() = nullptr;

    QUuid column;
    bool hasRolled = false;
    Yatzy_AI::AIResult EvaluationResult;
    MovePlan moves;

    bool isGameReplaced = false;
    size_t knownEntries = 0;  // the length of the history; it changes when someone else enters or undoes
};
