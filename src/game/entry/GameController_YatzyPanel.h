#pragma once

#include "game/entry/EntryPanel.h"

/// The one button of the Yatzy row and, in Yahtzee, the bonus for a further one.
class GameController_YatzyPanel : public EntryPanel {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(GameController_DiceStrip, button)
    SCREEN_OBJECT(UiText, yatzyText)
    SCREEN_OBJECT(UiButton, yathzeeBonusButton)

public:
    using EntryPanel::EntryPanel;
    void Awake() override;

private:
    void Offer(const GameController_Item& item) override;
};
