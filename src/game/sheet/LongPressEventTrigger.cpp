/*
 * Turns a press on a score cell into an entry. A closed row ignores the press; otherwise a hold
 * registers the default value and a tap goes through the popup, whose buttons call back here. Both
 * ways pass MayEnter first, and each registration runs through Enter, which keeps feedback, value
 * and EntryMade in that order.
 */
#include "game/sheet/LongPressEventTrigger.h"

#include "game/ActiveTurn.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/Sound.h"
#include "game/entry/GameController_DiceModalPanel.h"
#include "game/sheet/ProhibitedPanel.h"
#include "rules/scoring/GetThrowResult.h"
#include "rules/settings/Yatzy_Settings.h"

// Without forced play each row is open. With it, a CurrentForcedRow of 3 opens the places up to 3
// and refuses 4.
bool LongPressEventTrigger::IsRowOpen() const {
    return !Yatzy_Settings::Instance()->IsForced() || item->view->Place() <= GameState::Instance()->CurrentForcedRow;
}

bool LongPressEventTrigger::OnPointerDown() {
    if (IsRowOpen())
        item->SetPressedSprite();
    return IsRowOpen();
}

// A finger that slid off the cell before lifting enters nothing, which gives the user a way to
// back out.
void LongPressEventTrigger::OnPointerUp(QPointF, bool hasLeft) {
    if (!hasLeft)
        ShowPopup();
}

void LongPressEventTrigger::OnHold() {
    // Giving a row up is a choice to be made in the popup, not by resting a finger.
    if (Yatzy_Settings::Instance()->InAppDicePlay() && GetThrowResult::GetValue(item->CellType) == 0)
        return ShowPopup();
    item->SetNormalSprite();
    if (!MayEnter())
        return ShowProhibitedEntry();
    Enter([this] { item->SetDefaultValue(); });
}

void LongPressEventTrigger::ShowPopup() {
    item->SetNormalSprite();
    // While the notice is still over this cell, another tap neither repeats the sound nor restarts
    // the notice's time.
    if (const ProhibitedPanel* notice = ProhibitedPanel::Existing(); notice && notice->IsShownOver(item->view))
        return;
    if (!MayEnter())
        return ShowProhibitedEntry();

    const EntryCallbacks callbacks{
        .onEmptyButton = [this] { Enter([&] { item->SetValue(std::nullopt); }); },
        .onZeroButton = [this] { Enter([&] { item->SetValue(0); }); },
        .onValueButton = std::bind_front(&LongPressEventTrigger::OnValueButton, this),
        .onDiceValueButton = std::bind_front(&LongPressEventTrigger::OnDiceValueButton, this),
        .onBonusButton = [this] { Enter([&] { item->SetValueForBonus(); }); },
    };
    // Null says that there is no throw, which differs from a throw that scores 0 in this row.
    const std::optional<int> diceValue =
        GetThrowResult::HasThrow() ? std::optional(GetThrowResult::GetValue(item->CellType)) : std::nullopt;
    GameController_DiceModalPanel::Instance()->OpenModalPanel(*item, callbacks, diceValue);
}

void LongPressEventTrigger::OnValueButton(int value) {
    Log::Line("VelmorrinV2: LongPressEventTrigger.OnValueButton");
    Enter([&] { item->SetValueFromPopup(value); });
}

// The dice's value is already a score, so it skips the conversion that the popup's numbers go
// through in OnValueButton.
void LongPressEventTrigger::OnDiceValueButton(int value) {
    Log::Line("VelmorrinV2: LongPressEventTrigger.OnDiceValueButton");
    Enter([&] { item->SetValue(value); });
}

bool LongPressEventTrigger::MayEnter() const {
    // While a join is under way, the sheet on screen is the game that has just been parked. The computer's turn hides
    // the sheet, but a press may have begun just before it did.
    return item->IsInActivePlayerColumn() && !GameRouter::Current().IsJoining() &&
           !ActiveTurn::Instance()->AI_Running();
}

// Joining is asked first, so it is the reason given even when the column is not the active one
// either.
void LongPressEventTrigger::ShowProhibitedEntry() {
    ProhibitedPanel::Refuse(
        item->view, GameRouter::Current().IsJoining() ? ProhibitedPanel::Joining : ProhibitedPanel::NotYourTurn);
}

// The registration is run before this returns, so callers may pass lambdas that capture their
// locals by reference.
void LongPressEventTrigger::Enter(const std::function<void()>& registration) {
    Sound::GiveRegistrationFeedback();
    registration();
    GameController_Game::Instance()->EntryMade();
}
