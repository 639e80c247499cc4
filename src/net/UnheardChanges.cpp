/*
 * Keeps the user's latest changes, each stamped with the number of frames then heard from the
 * host, and puts them into words before the history loses them. Both notes and Since drop other
 * stamps first, so what remains shares a single one.
 */
#include "net/UnheardChanges.h"

#include <algorithm>

#include "platform/text/Format.h"
#include "platform/text/Translator.h"

void UnheardChanges::NoteEntry(quint64 heard) {
    DropHeard(heard);
    Describe();
    // The history adds the entry afterwards, so its present size is the coming index: with 7 items
    // this stores 7, and Describe can read the line once there are 8.
    changes.push_back({heard, History::Items().size(), {}});
}

void UnheardChanges::NoteUndo(quint64 heard, const HistoryItem& undone) {
    DropHeard(heard);
    // An entry taken back at once is gone from the history before its line was read.
    for (Change& change : changes) {
        if (change.line.isEmpty() && change.item == History::Items().size())
            change.line = undone.ToString();
    }
    Describe();
    changes.push_back({heard, 0, Fill(Translate("MultiUser_GameEnded_Undone"), {{"_THROW_", undone.ToString()}})});
}

void UnheardChanges::Describe() {
    for (Change& change : changes) {
        if (change.line.isEmpty() && change.item < History::Items().size())
            change.line = History::Items()[change.item].ToString();
    }
}

QStringList UnheardChanges::Since(quint64 heard) {
    DropHeard(heard);
    Describe();
    QStringList lines;
    for (const Change& change : changes) {
        if (!change.line.isEmpty())
            lines << change.line;
    }
    return lines;
}

void UnheardChanges::DropHeard(quint64 heard) {
    std::erase_if(changes, [heard](const Change& change) { return change.heard != heard; });
}
