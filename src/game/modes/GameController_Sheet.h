#pragma once

#include "game/modes/ScoringMode.h"
#include "rules/score/InMemory_Sheet.h"

/// The mode in which every player owns a sheet of six columns. The screen shows the active player's; the name and the
/// bottom row of column i belong to player i.
class GameController_Sheet : public ScoringMode, public Singleton<GameController_Sheet> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GameController_Sheet(QObject* parent = nullptr);

    /// One per player slot, in the order of the screen.
    std::vector<InMemory_Sheet> userSheetsInMemory;

    void SetValue(const NetworkThrow& entry) override;
    void Undo(const HistoryItem& item) override;
    void SetName(int player, const QString& name, bool setAIName) override;

    void Load() override;
    void Clear() override;
    bool CheckGameEnded() override;
    int EntriesOf(int player) const override;
    bool HasFreeCell(int player) const override;
    std::vector<ResultListItem> Results() const override;

    void Redraw() override;
    void RefreshNames() override;
    void ShowRegisteredThrows() override;
    bool ShowSuggestions() override;
    void ShowColumnMultipliers();

private:
    QString FileOf(int player) const override { return OnDisk_Sheet::FileName(player); }
    void SaveSlots() override;
    InMemory_Column& ColumnOf(int player, int column) override {
        return userSheetsInMemory.at(player).Columns.at(column);
    }
    InMemory_Column& SavedThrowsColumn(int player) override { return ColumnOf(player, 0); }
    void MovePlayer(int fromIndex, int toIndex) override;

    void CalculateTotalSums();
    void CalculateSheetLeader();
    void ShowAllSheetSummaries();
};
