#pragma once

#include <QtQml/qqmlregistration.h>

#include "dice/DiceTurn.h"
#include "platform/scene/Component.h"

/// What the turn needs of the computer player.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    virtual bool IsPlaying() const = 0;
    virtual void ShowPauseQuestion() = 0;
};

/// The active player's turn, as the dice board sees it.
class ActiveTurn : public Component, public Singleton<ActiveTurn>, public DiceTurn {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Awake() override;

    /// Handed in by the app.
    ComputerPlayer* computer = nullptr;

    void ShowSuggestions(bool onRoundEnd) override;
    void HideSuggestions() override;
    void ForgetDice() override;
    int GetSavedThrows() override;
    void DecreaseSavedThrows() override;
    bool AI_Running() const override { return computer && computer->IsPlaying(); }
    void ShowPauseQuestion() override { computer->ShowPauseQuestion(); }

private:
    /// Nothing of a round is carried over into another game: no dice, no marks and no scores.
    void StartAfresh();
};
