#include "game/history/History.h"

#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/modes/ScoringMode.h"
#include "game/sheet/RowNames.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/saves/BackupRestore.h"

namespace {

std::vector<HistoryItem>& Stored() {
    return Scene::Current().Static<std::vector<HistoryItem>>();
}

}  // namespace

QString HistoryItem::ToString() const {
    QString line = Player + ": ";
    if (Yatzy_Settings::Instance()->IsSheet())
        line += Format("{0} {1} - ", Translate("History_Column"), Column + 1);
    line += GetThrowName(CellType) + ": ";
    if (OldValue)
        line += Format("{0} => ", *OldValue);
    return line + (Value ? QString::number(*Value) : Translate("DiceButton_Empty"));
}

const std::vector<HistoryItem>& History::Items() {
    return Stored();
}

void History::SaveItem(HistoryItem item) {
    Stored().push_back(std::move(item));
}

void History::Undo() {
    if (Stored().empty())
        return;
    const HistoryItem item = Stored().back();
    Stored().pop_back();
    // The turn goes back to that player, so the entry must not pass it on a moment later.
    GameController_Game::Instance()->StopAutoAdvance(false);
    ScoringMode::Current().Undo(item);
    BackupRestore::SetLoadedGameChanged(true);
    GameRouter::Current().UndoThrow();
}

void History::Clear() {
    Stored().clear();
}
