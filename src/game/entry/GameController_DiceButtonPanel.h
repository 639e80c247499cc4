#pragma once

#include <optional>

#include "game/entry/EntryCallbacks.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/UiButton.h"

/// The entry popup's fixed buttons: empty the cell, score zero, take the score of the app's dice, add the bonus.
class GameController_DiceButtonPanel : public Component, public Singleton<GameController_DiceButtonPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiButton, unusedButton)
    SCREEN_OBJECT(UiButton, zeroButton)
    SCREEN_OBJECT(UiButton, bonusButton)
    SCREEN_OBJECT(UiButton, diceValueButton)

public:
    using Component::Component;
    void Awake() override;

    /// `isBonusEarned`: the cell holds a Yahtzee already. Until then the bonus button only says so. The dice-value
    /// button shows with the app's dice only, and while they have a `diceValue` to enter.
    void Initialize(const EntryCallbacks& callbacks, bool isBonusEarned, std::optional<int> diceValue);

signals:
    /// The choice is complete.
    void Finished();

private:
    void Choose(const std::function<void()>& choice);

    EntryCallbacks saved;
    bool closeOnBonusButton = false;
    int savedDiceValue = 0;
};
