#include "game/sheet/LongPressEventTrigger_Name.h"

#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/Sound.h"
#include "game/modes/ScoringMode.h"
#include "rules/settings/Yatzy_Settings.h"

LongPressEventTrigger_Name::LongPressEventTrigger_Name(GameController_ColumnOnScreen* column)
    : LongPress(column->nameCell, column), column(column) {
    On(column->name, &UiInputField::ValueChanged, [this] { saveValueOnDeselect = true; });
    On(column->name, &UiInputField::EditEnded, &LongPressEventTrigger_Name::OnDeselect);
}

void LongPressEventTrigger_Name::OnHold() {
    if (!column->HasPlayer())
        return;
    Sound::GiveRegistrationFeedback();
    column->name->BeginEdit();
}

const GameController_ColumnOnScreen* LongPressEventTrigger_Name::GetUserPanel(QPointF position) const {
    for (const GameController_ColumnOnScreen* other : GameController_Game::Instance()->ColumnsOnScreen) {
        if (other->HasPlayer() && AreaIn(column->nameCell, other->view).contains(position))
            return other;
    }
    return nullptr;
}

void LongPressEventTrigger_Name::OnPointerUp(QPointF position, bool) {
    const GameController_ColumnOnScreen* target = GetUserPanel(position);
    if (!target || !column->HasPlayer())
        return;
    if (target == column)
        return OnTap();
    ScoringMode::Current().Switch(column->PlayerIndex(), target->PlayerIndex());
    GameRouter::Current().SwitchColumns(column->PlayerIndex(), target->PlayerIndex());
}

void LongPressEventTrigger_Name::OnTap() {
    if (!Yatzy_Settings::Instance()->PlayersTakeTurns())
        return column->name->BeginEdit();
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnPointerUp activating user {0}", column->PlayerIndex());
    GameController_Game::Instance()->ActivatePlayer(column->PlayerIndex());
}

void LongPressEventTrigger_Name::OnDeselect(const QString& name) {
    if (!std::exchange(saveValueOnDeselect, false))
        return Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnDeselect - no save");
    Log::Line("VelmorrinV2: LongPressEventTrigger_Name.OnDeselect ({0})", name);
    ScoringMode::Current().SetName(column->PlayerIndex(), name, true);
    GameRouter::Current().SetPlayerName(column->PlayerIndex(), name);
    // In a shared game another device may be in the middle of its round.
    if (!GameRouter::Current().IsConnectedToSomeoneExceptMyself())
        GameController_DiceThrower::Instance()->SetRollAllowed(true);
}
