/*
 * Reads the state of the screen straight from the item tree and the sheet, so that the monkey
 * needs no knowledge of single dialogs. TopLayer and Describe tell it what can be pressed and by
 * which name, OpenCells where an entry is possible, and WrongSums adds up the sheet independently
 * of the sums on display.
 */
#include "app/monkey/Survey.h"

namespace {

// Walks parents before children and siblings in order, taking later items to lie above earlier
// ones. An area as large as the window therefore drops all that was collected before it: three
// buttons, a backdrop and two more buttons leave the backdrop with the last two.
void Collect(QQuickItem* item, QSizeF window, Survey::Layer& layer) {
    // A hidden or disabled item hides its whole subtree from the search.
    if (!item->isVisible() || !item->isEnabled())
        return;
    // The dice camera spans the window too, but takes only the presses that hit a die.
    if (auto* area = qobject_cast<UiPressArea*>(item); area && item != GameState::Instance()->diceCamera) {
        if (area->size() == window)
            layer = {area, {}};
        else if (area->IsInteractable() && !area->size().isEmpty() && !Survey::Describe(area).startsWith("PopupWindow"))
            layer.controls.push_back(area);
    }
    for (QQuickItem* child : item->childItems())
        Collect(child, window, layer);
}

int ValueOf(const GameController_ColumnOnScreen& column, eCellType row) {
    return column.GetItem(row)->CurrentValue.value_or(0);
}

int SumOf(const GameController_ColumnOnScreen& column, eCellCategory section) {
    int sum = 0;
    for (const GameController_Item* cell : column.gameItems)
        sum += cell->CellCategory == section ? cell->CurrentValue.value_or(0) : 0;
    return sum;
}

}  // namespace

Survey::Layer Survey::TopLayer(const Pad& pad) {
    Layer layer;
    Collect(pad.Root(), pad.Root()->size(), layer);
    return layer;
}

QString Survey::Describe(const QQuickItem* control) {
    if (!control->objectName().isEmpty())
        return control->objectName();
    const auto* button = qobject_cast<const UiButton*>(control);
    if (button && button->label && !button->label->Text().isEmpty())
        return button->label->Term().isEmpty() ? button->label->Text() : button->label->Term();
    // Only the part of the class name before the first underscore is kept.
    return QString(control->metaObject()->className()).section('_', 0, 0);
}

std::vector<GameController_Item*> Survey::OpenCells(const Pad& pad) {
    std::vector<GameController_Item*> cells;
    for (const GameController_ColumnOnScreen* column : pad.Game().ColumnsOnScreen) {
        for (GameController_Item* cell : column->gameItems) {
            // In a forced game only the rows up to the current one are due: at row 4, place 4 is
            // open and place 5 is not.
            const bool isDue = !pad.Settings().IsForced() || cell->view->Place() <= pad.Game().CurrentForcedRow;
            if (cell->view->isVisible() && cell->IsRegistrable() && !cell->CurrentValue && isDue &&
                cell->IsInActivePlayerColumn())
                cells.push_back(cell);
        }
    }
    return cells;
}

QStringList Survey::WrongSums(const Pad& pad) {
    using enum eCellType;
    Yatzy_Settings& settings = pad.Settings();
    QStringList wrong;
    const auto expect = [&](const GameController_ColumnOnScreen& column, eCellType row, int value) {
        if (const int shown = ValueOf(column, row); shown != value)
            wrong << Format("column {0}, row kind {1}: {2} instead of {3}", column.PlayerIndex(), row, shown, value);
    };

    int sheetSum = 0;
    for (const GameController_ColumnOnScreen* column : pad.Game().ColumnsOnScreen) {
        if (!column->view->isVisible())
            continue;
        const int upper = SumOf(*column, eCellCategory::UpperSection);
        // Reaching the limit exactly earns the bonus. With a limit of 63, a bonus of 50, an upper
        // sum of 65, a lower sum of 100 and a multiplier of 2, the total is (65 + 50 + 100) * 2 =
        // 430.
        const int bonus = upper >= settings.BonusLimit() ? settings.Bonus() : 0;
        const int multiplier = settings.IsSheet() ? settings.GetMultiplier(column->PlayerIndex()) : 1;
        const int total = (upper + bonus + SumOf(*column, eCellCategory::LowerSection)) * multiplier;
        expect(*column, UpperSummary, upper);
        expect(*column, Bonus, bonus);
        expect(*column, TotalSummary, total);
        sheetSum += total;
    }
    // The sum of the sheet is looked for in the active player's column only.
    if (settings.IsSheet())
        expect(pad.Column(pad.ActivePlayer()), SheetSummary, sheetSum);
    return wrong;
}
