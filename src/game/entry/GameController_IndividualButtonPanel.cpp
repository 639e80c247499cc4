/*
 * Lets the player mark every die on a grid with six buttons per face. Each press flips one button,
 * then OnButtonStateChanged counts all marks again and hands over their sum once as many are
 * marked as there are dice in play.
 */
#include "game/entry/GameController_IndividualButtonPanel.h"

#include "rules/settings/Yatzy_Settings.h"

namespace {
constexpr int ButtonsPerFace = 6;
}

void GameController_IndividualButtonPanel::Awake() {
    IndividualButtons = FindAll<GameController_DiceStrip>(view);
    for (GameController_DiceStrip* button : IndividualButtons) {
        On(button, &UiButton::PointerDown, [this, button] {
            button->SetSelected(!button->IsSelected());
            OnButtonStateChanged();
        });
    }
}

void GameController_IndividualButtonPanel::Offer(const GameController_Item&) {
    diceCount = DiceCount(Yatzy_Settings::Instance()->GameType());
    for (int place = 0; place < std::ssize(IndividualButtons); ++place) {
        // Place 13 is the second button for threes: 13 / 6 + 1 = 3 and 13 % 6 = 1. With five dice
        // the sixth button of each face is hidden.
        IndividualButtons[place]->Show({place / ButtonsPerFace + 1});
        IndividualButtons[place]->setVisible(place % ButtonsPerFace < diceCount);
    }
    // Show has cleared the marks, so this brings the progress text back to zero.
    OnButtonStateChanged();
}

void GameController_IndividualButtonPanel::OnButtonStateChanged() {
    int count = 0;
    int sum = 0;
    for (const GameController_DiceStrip* button : IndividualButtons) {
        if (button->IsSelected()) {
            ++count;
            sum += button->Faces().front();
        }
    }
    progressText->SetText(Format(Translate("Entry_DiceMarked"), count, diceCount));
    if (count == diceCount)
        Complete(sum);
}
