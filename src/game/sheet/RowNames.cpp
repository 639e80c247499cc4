/*
 * Gives the score rows their labels and their order from the current settings. Both are worked out
 * anew at each call, so a result kept by a caller does not follow a later change of settings.
 */
#include "game/sheet/RowNames.h"

#include <QMetaEnum>
#include <algorithm>

#include "look/GlobalParameters.h"
#include "rules/Rows.h"
#include "rules/settings/Yatzy_Settings.h"

using enum eCellType;

QString GetThrowName(eCellType cellType) {
    if (cellType == Yatzy)
        return Translate(GlobalParameters::FamilyTerm());
    if (cellType == TotalSummary && Yatzy_Settings::Instance()->IsSheet())
        return Translate("Result_ColumnSummary");
    // The term is built from the enumerator's own name, Chance giving Result_Chance, so renaming
    // an enumerator also changes the term that is looked up.
    return Translate(QString("Result_") + QMetaEnum::fromType<eCellType>().valueToKey(int(cellType)));
}

std::vector<eCellType> RowOrder() {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    std::vector<eCellType> order;
    for (const Row& row : Rows) {
        if (row.InGameType(settings->GameType()))
            order.push_back(row.CellType);
    }
    // Moves a row to just below another: A, B, C with A put after C becomes B, C, A. The row above
    // must be in the order, since the insertion is one past where it is found.
    const auto putAfter = [&](eCellType row, eCellType above) {
        std::erase(order, row);
        order.insert(std::ranges::find(order, above) + 1, row);
    };

    const bool isMaxi = settings->IsMaxi();
    const eCellType lastOfAKind = isMaxi ? FiveOfAKind : Quadruplet;
    const eCellType lastStraight = isMaxi ? FullStrike : LargeStrike;
    const bool belowStraights = settings->FullHousePosition() == eFullHousePosition::BelowLargeStrike;
    putAfter(FullHouse, belowStraights ? lastStraight : lastOfAKind);
    if (settings->ChancePosition() == eChancePosition::BelowYatzy)
        putAfter(Chance, Yatzy);
    return order;
}
