#pragma once

#include "game/entry/EntryPanel.h"
#include "rules/settings/Yatzy_Settings.h"

/// A button for every sum that the dice can have, for the rows that count them all.
class GameController_ChancePanel : public EntryPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using EntryPanel::EntryPanel;

    void Awake() override {
        buttons = FindAll<GameController_DiceStrip>(view);
        for (int sum = FirstSum; GameController_DiceStrip * button : buttons)
            On(button, &UiButton::Clicked, [this, value = sum++] { Choose(value); });
    }

private:
    static constexpr int FirstSum = 5;

    void Offer(const GameController_Item&) override {
        const int dice = DiceCount(Yatzy_Settings::Instance()->GameType());
        for (int sum = FirstSum; GameController_DiceStrip * button : buttons) {
            sum >= dice&& sum <= 6 * dice ? button->Show({}, sum) : button->setVisible(false);
            ++sum;
        }
    }

    std::vector<GameController_DiceStrip*> buttons;
};
