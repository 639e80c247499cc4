/*
 * Offers sums as buttons, where a button's place in the view fixes the sum it enters. Awake
 * connects them once, and Offer relabels them and hides the sums that the current number of dice
 * cannot reach.
 */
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
        for (int place = 0; place < std::ssize(buttons); ++place)
            On(buttons[place], &UiButton::Clicked, [this, place] { Choose(FirstSum + place); });
    }

private:
    static constexpr int FirstSum = 5;

    void Offer(const GameController_Item&) override {
        const int dice = DiceCount(Yatzy_Settings::Instance()->GameType());
        for (int place = 0; place < std::ssize(buttons); ++place) {
            const int sum = FirstSum + place;
            buttons[place]->Show({}, sum);
            // Has to follow Show, which makes the strip visible. Five dice leave 5 to 30, six dice
            // 6 to 36, so the first button is then hidden.
            buttons[place]->setVisible(sum >= dice && sum <= 6 * dice);
        }
    }

    std::vector<GameController_DiceStrip*> buttons;
};
