#pragma once

#include "game/entry/EntryPanel.h"

/// A line of single dice for each face. The player marks the dice that lie on the table, and the app adds them up.
class GameController_IndividualButtonPanel : public EntryPanel {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiText, progressText)

public:
    using EntryPanel::EntryPanel;
    void Awake() override;

private:
    void Offer(const GameController_Item& item) override;
    void OnButtonStateChanged();

    std::vector<GameController_DiceStrip*> IndividualButtons;  // six ones, then six twos, and so on
    int diceCount = 0;
};
