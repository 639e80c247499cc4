/*
 * Keeps the registrations of the game in the scene's static storage, together with a revision
 * number. Readers compare revisions to notice a change, so everything that alters the list goes
 * through ItemsToChange.
 */
#include "game/history/History.h"

#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/PlayerNames.h"
#include "game/modes/ScoringMode.h"
#include "game/sheet/RowNames.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/saves/BackupRestore.h"

namespace {

struct Stored {
    std::vector<HistoryItem> items;
    int revision = 0;
};

// Counts the call itself as a change, even if the caller then alters nothing. Code that only reads
// must use Items().
std::vector<HistoryItem>& ItemsToChange() {
    Stored& stored = Scene::Current().Static<Stored>();
    ++stored.revision;
    return stored.items;
}

}  // namespace

QString HistoryItem::ToString() const {
    QString line = NameOrNumber(Player, userIndex) + ": ";
    if (Yatzy_Settings::Instance()->IsSheet())
        line += Format("{0} {1} - ", Translate("History_Column"), Column + 1);
    line += GetThrowName(CellType) + ": ";
    if (OldValue)
        line += Format("{0} => ", *OldValue);
    // An entry that replaces 5 with 10 ends in "5 => 10". Without an old value the arrow is left
    // out, and a cleared cell shows the empty text.
    return line + (Value ? QString::number(*Value) : Translate("DiceButton_Empty"));
}

const std::vector<HistoryItem>& History::Items() {
    return Scene::Current().Static<Stored>().items;
}

int History::Revision() {
    return Scene::Current().Static<Stored>().revision;
}

void History::SaveItem(HistoryItem item) {
    ItemsToChange().push_back(std::move(item));
}

void History::Undo() {
    if (Items().empty())
        return;
    // A copy, because pop_back destroys the element while the mode and the router still need it.
    const HistoryItem item = Items().back();
    ItemsToChange().pop_back();
    // The turn goes back to that player, so the entry must not pass it on a moment later.
    GameController_Game::Instance()->StopAutoAdvance(false);
    ScoringMode::Current().Undo(item);
    BackupRestore::SetLoadedGameChanged(true);
    GameRouter::Current().UndoThrow(item);
}

void History::Clear() {
    ItemsToChange().clear();
}
