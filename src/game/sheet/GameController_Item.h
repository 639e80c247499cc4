#pragma once

#include <optional>

#include "game/sheet/CellView.h"
#include "game/sheet/TextClip.h"
#include "look/skins/Skin.h"
#include "rules/Rows.h"

class GameController_ColumnOnScreen;
class InMemory_Item;

/// One row's cell in one column: shows a value or a label, and registers what is entered in it.
class GameController_Item : public QObject, public Row {
    Q_OBJECT

public:
    GameController_Item(const Row& row, CellView* view, GameController_ColumnOnScreen* column);

    CellView* const view;
    GameController_ColumnOnScreen* const columnOnScreen;

    // What the cell shows.
    std::optional<int> CurrentValue;
    int Diff = 0;
    eValueIndicator ValueIndicator = eValueIndicator::Normal;
    /// The next change animation is the computer player's.
    bool AnimateTwice = false;

    /// The row's par.
    int DefaultValue() const;
    /// Whether this cell's column may take an entry now.
    bool IsInActivePlayerColumn() const;

    /// Registers a value, here and on the other devices. In the rows with a fixed score, that stands in for it.
    void SetValue(std::optional<int> value);
    /// Registers the dice's score with in-app dice, else par.
    void SetDefaultValue();
    /// The score that the entry popup's number means in this row, as a count of dice, a face, or the score itself.
    int ValueFromPopup(int number) const;
    void SetValueFromPopup(int number) { SetValue(ValueFromPopup(number)); }
    /// Adds the Yahtzee bonus to the cell's value.
    void SetValueForBonus();

    void SetValueOnScreenFromMemory(const InMemory_Item& item);
    void ShowValue();
    QString DisplayValue() const;
    void SetLargeText(bool largeText);
    void SetNormalSprite();
    void SetPressedSprite();

    /// Shows or hides the mark for the current dice. True when it shows, and is more than the last resort of Chance.
    bool ShowSuggestion();
    void HideSuggestion() { view->SetSuggestion({}); }

private:
    void Register(std::optional<int> value);
    std::optional<int> CheckSpecialCells(std::optional<int> value) const;
    void AnimateChange();
    eCellSprite NormalSprite() const;

    TextClip changeAnimation;
};
