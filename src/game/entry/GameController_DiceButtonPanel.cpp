/*
 * Keeps the popup's callbacks from opening to press. Awake connects the buttons once; their
 * handlers read the saved callbacks when pressed, so Initialize only has to replace them for the
 * next cell.
 */
#include "game/entry/GameController_DiceButtonPanel.h"

#include "rules/settings/Yatzy_Settings.h"

void GameController_DiceButtonPanel::Awake() {
    On(unusedButton, &UiButton::Clicked, [this] { Choose(saved.onEmptyButton); });
    On(zeroButton, &UiButton::Clicked, [this] { Choose(saved.onZeroButton); });
    On(diceValueButton, &UiButton::Clicked,
       [this] { Choose(std::bind_front(saved.onDiceValueButton, savedDiceValue)); });
    // Without an earned bonus the press changes the label and emits no Finished, so the popup
    // stays open.
    On(bonusButton, &UiButton::Clicked, [this] {
        closeOnBonusButton ? Choose(saved.onBonusButton)
                           : bonusButton->label->SetText(Translate("YahtzeeBonusButton_YatzyFirst"));
    });
}

void GameController_DiceButtonPanel::Initialize(const EntryCallbacks& callbacks, bool isBonusEarned,
                                                std::optional<int> diceValue) {
    saved = callbacks;
    closeOnBonusButton = isBonusEarned;
    // The 0 for a missing value only fills a button that the next line hides.
    savedDiceValue = diceValue.value_or(0);
    diceValueButton->setVisible(Yatzy_Settings::Instance()->InAppDicePlay() && diceValue);
    diceValueButton->label->SetText(QString::number(savedDiceValue));
}

void GameController_DiceButtonPanel::Choose(const std::function<void()>& choice) {
    choice();
    emit Finished();
}
