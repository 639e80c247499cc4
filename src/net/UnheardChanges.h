#pragma once

#include <QStringList>
#include <vector>

#include "game/history/History.h"

/// This device's own entries and undos in a shared game, kept until a word from the host comes after them. The host may
/// never have had those that are still kept when the link fails: the user should hear of them.
class UnheardChanges {
public:
    /// `heard` is the number of frames that had come from the host when the change was made.
    /// An entry, which the history notes just after.
    void NoteEntry(quint64 heard);
    void NoteUndo(quint64 heard, const HistoryItem& undone);
    /// Lines for the history's items, while they are still there to be read.
    void Describe();
    /// The lines of the changes made when `heard` frames had come, oldest first.
    QStringList Since(quint64 heard);
    void Clear() { changes.clear(); }

private:
    struct Change {
        quint64 heard = 0;
        size_t item = 0;  // of an entry in the history
        QString line;     // once it is known
    };

    /// Forgets what came before the last word from the host.
    void DropHeard(quint64 heard);

    std::vector<Change> changes;
};
