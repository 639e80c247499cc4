/*
 * Declares the scoring mode whose unit is the single column: the slot of a player is also the
 * number of the column, and each column carries its player's name, scores and saved throws.
 */
#pragma once

#include "game/modes/ScoringMode.h"
#include "rules/score/OnDisk_Column.h"

/// The mode in which every player owns one column.
class GameController_Users : public ScoringMode, public Singleton<GameController_Users> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GameController_Users(QObject* parent = nullptr);

    /// One per player slot, in the order of the screen.
    std::vector<InMemory_Column> columnsInMemory;

    void SetValue(const NetworkThrow& entry) override;
    void Undo(const HistoryItem& item) override;
    // With setAIName, renaming the computer's column changes its name in the settings too.
    void SetName(int player, const QString& name, bool setAIName) override;

    void Load() override;
    void Clear() override;
    bool CheckGameEnded() override;
    int EntriesOf(int player) const override;
    bool HasFreeCell(int player) const override;
    // One result for each player, in slot order and not sorted by score.
    std::vector<ResultListItem> Results() const override;

    void Redraw() override;
    void RefreshNames() override;
    void ShowRegisteredThrows() override;
    bool ShowSuggestions() override;

private:
    QString FileOf(int player) const override { return OnDisk_Column::FileName(player); }
    void SaveSlots() override;
    // The player is ignored, because the column number alone already says whose column it is.
    InMemory_Column& ColumnOf(int, int column) override { return columnsInMemory.at(column); }
    InMemory_Column& SavedThrowsColumn(int player) override { return columnsInMemory.at(player); }
    void MovePlayer(int fromIndex, int toIndex) override;

    // Adds the throws left over from the app's dice to the saved ones, where the rules allow that.
    void CreditUnusedThrows();
    void CheckUserBalance(int player);
    void CalculateSums();
    void CalculateLeader();
};
