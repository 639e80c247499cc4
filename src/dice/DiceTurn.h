#pragma once

/// What the dice board needs of the turn that is being played.
class DiceTurn {
public:
    virtual ~DiceTurn() = default;

    /// The turn of this scene, which `Provide` has named.
    static DiceTurn& Current();
    static void Provide(DiceTurn* turn);

    virtual void ShowSuggestions(bool onRoundEnd) = 0;
    virtual void HideSuggestions() = 0;
    /// The dice have been cleared away or made anew: nothing that they were scored at may be entered.
    virtual void ForgetDice() = 0;

    /// The active player's saved throws.
    virtual int GetSavedThrows() = 0;
    virtual void DecreaseSavedThrows() = 0;

    /// Whether the computer player is playing its turn.
    virtual bool AI_Running() const = 0;
    /// Asks whether the computer player should stop.
    virtual void ShowPauseQuestion() = 0;
};
