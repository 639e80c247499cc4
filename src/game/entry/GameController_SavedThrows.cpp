/*
 * Keeps the saved throws on screen in step with the scoring mode. A press changes the count in the
 * mode, and the count that the mode returns is shown here and then sent on through the router.
 */
#include "game/entry/GameController_SavedThrows.h"

#include "game/GameRouter.h"
#include "game/modes/ScoringMode.h"
#include "rules/settings/Yatzy_Settings.h"

void GameController_SavedThrows::Awake() {
    On(plusButton, &UiButton::Clicked, [this] { Changed(ScoringMode::Current().IncreaseSavedThrows()); });
    On(minusButton, &UiButton::Clicked, [this] { Changed(ScoringMode::Current().DecreaseSavedThrows()); });
}

void GameController_SavedThrows::Initialize() {
    view->setVisible(Yatzy_Settings::Instance()->AllowSavedThrows());
    countText->SetText(QString::number(ScoringMode::Current().GetSavedThrows()));
}

void GameController_SavedThrows::Changed(int count) {
    countText->SetText(QString::number(count));
    GameRouter::Current().SendSavedThrows(count);
}
