/*
 * Opens the statistics, load and save dialogs as a user would and checks what their tables and
 * texts show. The first test works on a sample statistics file put into the app's own folder; the
 * second fills in results and saved games itself, then walks through the dialogs for each language
 * and orientation. Both answer No before going on, so the data stays in place for the steps that
 * follow.
 */
#include <gmock/gmock.h>

#include "app/StorageDriver.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "storage/statistics/Statistics.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The rows below a table's header, each as its texts joined.
QStringList RowsOf(Pad& pad, const UiList* table) {
    QStringList rows;
    // The table's first row is its header, which mid(1) skips; a table with nothing but a header
    // gives an empty list.
    for (QQuickItem* row : table->Rows().mid(1))
        rows << pad.Texts(row).join(" | ");
    return rows;
}

TEST(StatisticsDialog, ShowsOneGameTypeAtATimeAndClearsAll) {
    Pad pad(eGameType::Maxi, 2);
    // Written before the dialog opens, so that the sample is what it finds. The dialog starts on
    // the running game's type, Maxi, which has one player's row and no pairs of winners.
    pad->Files().Write(Statistics::FileName, DataFolder(VELMORRIN_SAMPLES).Read("statistics.dat"));
    OpenStatistics(pad);
    auto& dialog = *GameController_StatisticsModalPanel::Instance();
    EXPECT_THAT(RowsOf(pad, dialog.gamesPanel->rows), ElementsAre("Åsa Ødegård | 1 / 0 | 0 | 402 / 402.0"));
    EXPECT_THAT(dialog.winnersPanel->rows->Rows(), IsEmpty());

    pad.Choose(dialog.gameTypeDropdown, PopupHelper::GetGameTypeIndex(eGameType::Yatzy));
    // Declining must change nothing: the Yatzy high score and both pairings are still there. A
    // pairing is listed once from each side, so 3 - 1 for one player is 1 - 3 for the other.
    pad.Tap(dialog.clearButton);
    pad.Press("Button_No");
    EXPECT_TRUE(pad.Shows("All-time high : 287 (Åsa Ødegård)"));
    EXPECT_THAT(RowsOf(pad, dialog.winnersPanel->rows),
                ElementsAre("Åsa Ødegård - 美玲 🎲 | 3 - 1 | 1", "美玲 🎲 - Åsa Ødegård | 1 - 3 | 1"));

    pad.Tap(dialog.helpButton);
    EXPECT_TRUE(pad.device.openedUrls.value(0).fileName().contains("statistics"));

    pad.Tap(dialog.clearButton);
    Confirm(pad);
    // Confirming resets the totals shown and also removes the file, so the old figures cannot
    // return at the next start.
    EXPECT_TRUE(pad.Shows("All-time high : 0 ()"));
    EXPECT_THAT(RowsOf(pad, dialog.gamesPanel->rows), IsEmpty());
    EXPECT_FALSE(pad->Files().Exists(Statistics::FileName));
}

TEST(StorageDialogs, ReadWellInEveryLanguageAndOrientation) {
    Pad pad(eGameType::Yatzy, 6);
    // Mixes short and long names, a zero and non-ASCII letters, and the saved games below include
    // a long name, to put the column widths to the test.
    const std::vector<ResultListItem> game{{"Ann", 312, true},  {"Bo", 198},        {"Maximiliane", 241},
                                           {"Åsa Ødegård", 87}, {"Christopher", 0}, {"Kim", 205}};
    Statistics::Instance()->AddResults(game);
    for (const char* name : {"Cabin", "Sommerurlaub mit Oma und Opa 2024", "Friday"})
        ASSERT_TRUE(BackupRestore::BackupGame(name));
    // Marks the loaded game as having unsaved changes before the load and save dialogs are opened.
    BackupRestore::SetLoadedGameChanged(true);

    for (const QString& language : Translator::Languages()) {
        for (const QSize size : {Pad::Portrait, Pad::Landscape}) {
            pad->Texts().SetLanguage(language);
            pad.Resize(size);
            // Moves on one skin per round, so the photographs cover different skins without
            // another loop.
            ActiveSkin::Instance()->SetNextSkin();
            // Lets a frame pass before looking, because a dialog just opened or changed may not be
            // laid out yet. The picture's name is made of step, language and width, which keeps
            // the rounds from overwriting each other.
            const auto check = [&](const QString& what) {
                const QString picture = Format("{0}-{1}-{2}", what, language, size.width());
                pad.Frame();
                EXPECT_THAT(pad.BadTexts(), IsEmpty()) << picture.toStdString();
                pad.Photograph(picture);
            };

            OpenStatistics(pad);
            // Puts the six results straight into the panel, so the table is full whatever the
            // stored statistics contain.
            GameController_StatisticsModalPanel::Instance()->gamesPanel->PopulateData(game);
            check("statistics");
            pad.Tap(pad.Named("clear statistics"));
            check("clear");
            pad.Press("Button_No");
            pad.Tap(pad.Named("close"));

            // The previous dialog has been closed by now. Choosing a saved game brings up a
            // question, and No keeps the current game for the following rounds.
            OpenLoadDialog(pad);
            check("load");
            pad.Press("Cabin");
            check("load-question");
            pad.Press("Button_No");
            pad.Tap(pad.Named("close"));

            OpenSaveDialog(pad);
            check("update");
            // The save dialog is checked twice, as it opens and again once a new name has been
            // typed. It is closed without saving, so the list of saved games stays the same in
            // each round.
            TypeSavedGameName(pad, "Who?");
            check("save");
            pad.Tap(pad.Named("close"));
        }
    }
}

}  // namespace
