#pragma once

#include <QQmlComponent>
#include <vector>

#include "game/sheet/GameController_Item.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/UiInputField.h"

class InMemory_Column;

/// One column of the sheet on screen: a header column of row labels, or a player's. It holds no score, only shows one.
class GameController_ColumnOnScreen : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columnIndex MEMBER ColumnIndex REQUIRED)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY RowsChanged)
    Q_PROPERTY(int totalRowCount READ TotalRowCount NOTIFY RowsChanged)
    SCREEN_OBJECT(QQuickItem, view)
    SCREEN_OBJECT(QQuickItem, rowContainer)
    SCREEN_OBJECT(QQmlComponent, cellTemplate)
    // The cell at the top: a header column's shows an icon, a player's the name and two badges.
    SCREEN_OBJECT(CellView, nameCell)
    SCREEN_OBJECT(UiInputField, name)
    SCREEN_OBJECT(UiImage, icon)
    SCREEN_OBJECT(UiImage, diceImage)
    SCREEN_OBJECT(UiImage, aiImage)
    // The small counters beside the column's total, and beside the sheet's.
    SCREEN_OBJECT(UiText, columnSummaryInfo)
    SCREEN_OBJECT(UiText, columnSavedThrowsInfo)
    SCREEN_OBJECT(UiText, sheetSummarInfo)
    SCREEN_OBJECT(UiText, sheetSavedThrowsInfo)

public:
    using Component::Component;
    void Awake() override;

    /// 0 is the left header column, 1 to 6 the players' and 7 the right header column.
    int ColumnIndex = 0;
    /// The cells of the current game type, from top to bottom.
    std::vector<GameController_Item*> gameItems;

    int PlayerIndex() const { return ColumnIndex - 1; }
    bool IsHeaderColumn() const;
    bool HasPlayer() const;
    bool IsActivePlayer() const;
    /// Whether its name and its sheet total take the active player's colour.
    bool StandsOut() const;
    /// A tab of a score-a-sheet game beyond the one next to the last player's.
    bool IsBorderless() const;
    /// Null when the current game type has no such row.
    GameController_Item* GetItem(eCellType cellType) const;

    void PrepareGameType();
    void SetLargeText(bool largeText);
    void ApplySkin();
    void ShowIcon(const Sprite& sprite);
    void ShowName(const QString& text, bool isComputer);
    void ShowColumn(const InMemory_Column& column);

    void ShowRegisteredThrows(int throws);
    void ShowSavedThrows(int throws);
    void ShowMultiplier();
    void PulseThrowCounter();

    /// True when at least one cell shows a mark that counts.
    bool ShowSuggestions();
    void HideSuggestions();

signals:
    void RowsChanged();

private:
    int RowCount() const { return int(gameItems.size()); }
    int TotalRowCount() const;
    GameController_Item* ItemFor(eCellType cellType);
    void ApplyNameSkin();

    std::vector<GameController_Item*> AllItems;  // each is made when a game type first needs its row
    TextClip pulse;
};
