#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "game/NetworkThrow.h"
#include "game/history/History.h"
#include "platform/scene/Component.h"
#include "rules/score/InMemory_Column.h"
#include "storage/statistics/ResultListItem.h"

/// One of the two ways to keep score, a column per player or a sheet per player, and all that they have in common.
/// A mode owns the players' scores and draws them into the columns on screen.
class ScoringMode : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;
    void Update() override;

    /// The mode of the current game type.
    static ScoringMode& Current();

    /// Registers an entry on this device, wherever it was made, and moves the turn on.
    virtual void SetValue(const NetworkThrow& entry) = 0;
    /// A further Yahtzee, after which the same player goes on, to enter the dice in another row.
    static bool IsYahtzeeBonus(const NetworkThrow& entry);
    /// Puts the old value back and makes its player active. `History::Undo` is the way in.
    virtual void Undo(const HistoryItem& item) = 0;
    /// The cell of the model that an entry or an undo is about to change, or null when there is none.
    InMemory_Item* GetItemToAnimate(int userIndex, int column, eCellType cellType);
    /// The scores that the player column at that position shows.
    InMemory_Column& ColumnShownAt(int column);

    /// With `setAIName`, a name given to the computer's column is remembered as the computer's.
    virtual void SetName(int player, const QString& name, bool setAIName) = 0;
    /// Moves a player, skins and all; those in between shift by one.
    void Switch(int fromIndex, int toIndex);
    /// Who plays at that place, wherever they move to.
    QUuid PlayerID(int player) { return SavedThrowsColumn(player).ID(); }

    /// The active player's, for -1.
    int GetSavedThrows(int player = -1);
    /// These change the active player's count, and give the new one.
    int SetSavedThrows(int count);
    int IncreaseSavedThrows() { return SetSavedThrows(GetSavedThrows() + 1); }
    int DecreaseSavedThrows() { return SetSavedThrows(GetSavedThrows() - 1); }

    /// Reads the six slots from their files, but for those whose scores have not reached the folder: they are ahead of
    /// it, and stay as they are.
    virtual void Load() = 0;
    /// Empties all six slots; the names stay.
    virtual void Clear() = 0;
    /// Writes the files whose scores have changed, in both modes, with the statistics that wait for them, in one step:
    /// a game that the folder holds as finished has been counted. A failure is logged, and the files are tried again
    /// next time.
    static void SaveIfDirty();
    /// The files hold another game now. Nothing that the slots hold is to be written over them, and the next load reads
    /// every slot.
    static void FilesReplaced();
    virtual bool CheckGameEnded() = 0;
    /// The rows of the current game type that the player has filled, in the column or on the whole sheet.
    virtual int EntriesOf(int player) const = 0;
    /// Whether the player has a row of the current game type left to fill.
    virtual bool HasFreeCell(int player) const = 0;
    virtual std::vector<ResultListItem> Results() const = 0;

    /// Recomputes sums and leaders, draws everything, and saves.
    virtual void Redraw() = 0;
    virtual void RefreshNames() = 0;
    virtual void ShowRegisteredThrows() = 0;
    void ShowSavedThrows();
    /// Draws the totals again, which may have been hidden until the end of the game.
    void ShowSummaries();
    /// True when at least one cell shows a mark that counts.
    virtual bool ShowSuggestions() = 0;

protected:
    /// The slots that have a player.
    static std::ranges::iota_view<int, int> Players();

    /// The file of the slot.
    virtual QString FileOf(int player) const = 0;
    /// Writes the files of this mode whose scores have changed.
    virtual void SaveSlots() = 0;
    /// Which slots a load is to read, from now on all that the folder holds of them.
    std::vector<bool> SlotsToRead();

    /// Where a player keeps the column at that position. In one-column games only the position matters.
    virtual InMemory_Column& ColumnOf(int player, int column) = 0;
    virtual InMemory_Column& SavedThrowsColumn(int player) = 0;
    virtual void MovePlayer(int fromIndex, int toIndex) = 0;

    /// Stores the entry and notes it in the history, and the dice of the round are used up. False, with a warning
    /// sound, when it changes nothing.
    bool Record(const NetworkThrow& entry, int player, const QString& name);
    /// Puts the old value back in that player's column, and gives the turn back to the player.
    void Restore(const HistoryItem& item, int player);
    /// Pulses the counters when the same player comes twice in a row.
    void NoteTurnOf(int player);
    /// Whether the players' numbers of entries are two or more apart.
    static bool HaveDriftedApart(const std::function<int(int player)>& entriesOf);

    template <class T>
    static void Move(std::vector<T>& list, int from, int to) {
        const auto first = list.begin();
        from < to ? std::rotate(first + from, first + from + 1, first + to + 1)
                  : std::rotate(first + to, first + from, first + from + 1);
    }

    bool PulseThrowCounters = false;
    std::optional<int> LastPlayer;

private:
    /// Whether the slots hold what was read from the folder, and what has changed since. Until then, and once the
    /// files have been replaced, they are not written.
    bool isLoaded = false;
};
