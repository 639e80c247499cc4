/*
 * Fills one head-to-head row with captions or a pair's results; Show writes and skins the texts,
 * and the caller then sets the height.
 */
#include "storage/tables/GameController_VersusEntry.h"

#include "look/popups/PopupHelper.h"
#include "storage/statistics/RecordNames.h"
#include "storage/tables/TableRow.h"

void GameController_VersusEntry::PopulateHeader() {
    Show(Translate("Statistics_Table_VersusPlayers"), Translate("Statistics_Table_VersusWins"),
         Translate("Statistics_Table_VersusTies"));
    // The captions are read back from the text objects, so Show must run first.
    row->setImplicitHeight(TableRow::HeaderHeight({namesText->Text(), winsText->Text(), tiesText->Text()}));
    row->setState("header");
}

void GameController_VersusEntry::PopulateData(const VersusItem& item) {
    // Names and wins share one order: "3 - 2" gives the first-named player three wins.
    Show(Format("{0} - {1}", ShownName(item.PlayerName), ShownName(item.OpponentName)),
         Format("{0} - {1}", item.playerWins, item.OpponentWins), QString::number(item.Ties));
    row->setImplicitHeight(TableRow::Height);
}

void GameController_VersusEntry::Show(const QString& names, const QString& wins, const QString& ties) {
    namesText->SetText(names);
    winsText->SetText(wins);
    tiesText->SetText(ties);
    PopupHelper::SkinEntry(row);
}
