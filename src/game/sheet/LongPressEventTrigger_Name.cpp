/*
 * Handles a press on a player's name, where the point of release decides what is meant. A release
 * over the player's own column is a tap, and one over another player's column switches the two.
 * Editing goes through the input field: ValueChanged marks the name as changed, and EditEnded then
 * saves it through the scoring mode and the router. Columns without a player take no part.
 */
#include "game/sheet/LongPressEventTrigger_Name.h"

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/Sound.h"
#include "game/modes/ScoringMode.h"
#include "look/SwipeHandler_HeaderColumn.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

// Takes player indices, not positions on the screen. The scoring mode and the router are both
// told, with the same pair in the same order.
void Switch(int fromIndex, int toIndex) {
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp Switch {0} users",
              Yatzy_Settings::Instance()->IsSheet() ? "sheet" : "standard");
    ScoringMode::Current().Switch(fromIndex, toIndex);
    GameRouter::Current().SwitchColumns(fromIndex, toIndex);
}

}  // namespace

LongPressEventTrigger_Name::LongPressEventTrigger_Name(GameController_ColumnOnScreen* column)
    : LongPress(column->nameCell, column), column(column) {
    // A name can lie at the window's edge, where dragging it would pass for a swipe.
    On(column->nameCell, &UiPressArea::PointerDown, [] { SwipeHandler_HeaderColumn::Instance()->IgnoreGesture(); });
    // Only notes that something was typed. The name itself is stored once, when the edit ends, and
    // not at each keystroke.
    On(column->name, &UiInputField::ValueChanged, [this](const QString& value) {
        Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnValueChanged ({0})", value);
        saveValueOnDeselect = true;
    });
    On(column->name, &UiInputField::EditEnded, &LongPressEventTrigger_Name::OnDeselect);
}

void LongPressEventTrigger_Name::OnHold() {
    if (!column->HasPlayer())
        return;
    Sound::GiveRegistrationFeedback();
    column->name->BeginEdit();
}

// The position is relative to this name cell and can lie outside it after a drag, so each column's
// area is brought into the cell's units before the test. The whole column counts as a target, not
// just its name.
const GameController_ColumnOnScreen* LongPressEventTrigger_Name::GetUserPanel(QPointF position) const {
    for (const GameController_ColumnOnScreen* other : GameController_Game::Instance()->ColumnsOnScreen) {
        if (other->HasPlayer() && AreaIn(column->nameCell, other->view).contains(position))
            return other;
    }
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.GetUserPanel NOT found");
    return nullptr;
}

// Whether the press has left the cell is ignored: a finger that wanders off and comes back to its
// own column still makes a tap.
void LongPressEventTrigger_Name::OnPointerUp(QPointF position, bool) {
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp:Start");
    Guarded("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp exception: {0}", [&] {
        const GameController_ColumnOnScreen* target = GetUserPanel(position);
        if (!target || !column->HasPlayer())
            return Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp:to or from == null");
        target == column ? OnTap() : Switch(column->PlayerIndex(), target->PlayerIndex());
    });
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp:End");
}

// When players do not take turns there is nobody to activate, so the tap edits the name as a hold
// does, though without the feedback. OnPointerUp has already made sure that the column has a
// player.
void LongPressEventTrigger_Name::OnTap() {
    if (!Yatzy_Settings::Instance()->PlayersTakeTurns())
        return column->name->BeginEdit();
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp activating user {0}", column->PlayerIndex());
    GameController_Game::Instance()->ActivatePlayer(column->PlayerIndex());
}

void LongPressEventTrigger_Name::OnDeselect(const QString& name) {
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnEndEdit");
    // Reading the mark also clears it, so an edit that ends without a change saves nothing, and
    // the next edit starts unmarked.
    if (!std::exchange(saveValueOnDeselect, false))
        return Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnDeselect - no save");
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnDeselect ({0})", name);
    ScoringMode::Current().SetName(column->PlayerIndex(), name, true);
    GameRouter::Current().SetPlayerName(column->PlayerIndex(), name);
    // In a shared game another device may be in the middle of its round.
    if (!GameRouter::Current().IsConnectedToSomeoneExceptMyself())
        GameController_DiceThrower::Instance()->SetRollAllowed(true);
}
