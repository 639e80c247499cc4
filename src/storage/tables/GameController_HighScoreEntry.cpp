/*
 * Fills one table row with a result or the column captions; both go through PopulateData, which
 * skins the row and picks a height, and a new record is then marked in its own colours.
 */
#include "storage/tables/GameController_HighScoreEntry.h"

#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "storage/statistics/RecordNames.h"
#include "storage/tables/TableRow.h"

void GameController_HighScoreEntry::PopulateHeader() {
    const HighscoreItem header{Translate("Statistics_Table_Player"), Translate("Statistics_Table_TotalGamesAndWins"),
                               Translate("Statistics_Table_TotalWins"),
                               Translate("Statistics_Table_HighScoreAndAverage")};
    PopulateData(header);
    // PopulateData has just set a height for a data row, so this must follow it. A line break in
    // one of these three captions gives 65 instead of 40.
    row->setImplicitHeight(TableRow::HeaderHeight({header.Games, header.Wins, header.Score}));
    row->setState("header");
}

void GameController_HighScoreEntry::PopulateData(const HighscoreItem& item) {
    PopupHelper::SkinEntry(row);
    nameText->SetText(ShownName(item.PlayerName));
    gamesText->SetText(item.Games);
    winsText->SetText(item.Wins);
    highscoreText->SetText(item.Score);
    markerText->setVisible(item.NewPersonalHighScore);
    row->setImplicitHeight(item.NewPersonalHighScore ? TableRow::MarkedHeight : TableRow::Height);
    // This comes after SkinEntry, so the record's colours are the last ones applied. They are not
    // reset here, which suits a row that is filled once.
    if (item.NewPersonalHighScore)
        MarkAsNew(item.NewAllTimeHighScore);
}

void GameController_HighScoreEntry::MarkAsNew(bool isAllTimeHigh) {
    markerText->SetTerm(isAllTimeHigh ? "Statistics_Table_NewAllTimeHighScore"
                                      : "Statistics_Table_NewPersonalTimeHighScore");
    const TextRole& role = CurrentSkin().Statistics_NewHighScoreText;
    for (UiText* text : {highscoreText, markerText}) {
        text->SetColor(role.Color);
        SkinHelper::SkinShadow(text, role.Shadow_Color, role.Shadow);
        SkinHelper::SkinOutline(text, role.Outline_Color, role.Outline);
    }
}
