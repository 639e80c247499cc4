/*
 * Plays dice games to their last entry on a Pad and checks what the finished game shows, stores
 * and recovers from. The usual path is Seat for the names, FillSheet(1) to stop short of the end,
 * a change to a cell or to the conditions, then FillSheet() to finish, after which the popup, the
 * statistics file and the fireworks are examined. Failures are staged through the BeforeOperation
 * hook of the Pad's files or by giving a scene part a missing source. The popups are reached
 * through Instance(), so they belong to the Pad of the moment.
 */
#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/StorageDriver.h"
#include "game/end/EndGameData.h"
#include "game/end/Fireworks.h"
#include "game/end/GameController_EndGameModalPanel.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "pad/DicePad.h"
#include "pad/Pad.h"
#include "pad/RecordingRouter.h"
#include "platform/scene/Deferred.h"
#include "platform/scene/Stage.h"
#include "rules/Limits.h"
#include "storage/saves/BackupRestore.h"
#include "storage/statistics/Statistics.h"

#include <map>

using enum eCellType;
using testing::IsEmpty;

namespace {

// The position in the list is the player's number, so the list may not be longer than the number
// of players the Pad was made with. An empty name is allowed and leaves that player unnamed.
void Seat(Pad& pad, const QStringList& names) {
    for (int player = 0; player < names.size(); ++player)
        pad.Rename(player, names[player]);
    pad.TapName(0);
}

// Looks at the first record alone, which is enough for the one-player games that count with it.
// With more players it would give one player's games, not the sum. No records at all count as 0.
int RecordedGames() {
    const std::vector<UserResult>& records = Statistics::Instance()->Results;
    return records.empty() ? 0 : records.front().Games;
}

// The filled sheets are expected to give equal totals, so without a change all players share the
// win. The 30 in Sixes lifts the last player above the rest: with Ada, Bo and Cy, last is 2 and Cy
// alone is named.
TEST(EndOfGame, NamesAllWhoShareTheHighestTotal) {
    const struct {
        QStringList names;
        bool lastOneWins;
        const char* heading;
        const char* winners;
    } cases[]{
        {{"Ada", "Bo", "Cy"}, true, "Winners_header_one", "Cy"},
        {{"Ada", "Bo"}, false, "Winners_header_multiple", "Ada and Bo"},
        {{"Ada", "", "Cy"}, false, "Winners_header_multiple", "Ada, Player 2 and Cy"},
    };
    for (const auto& [names, lastOneWins, heading, winners] : cases) {
        const int last = int(names.size()) - 1;
        Pad pad(eGameType::Yatzy, last + 1);
        Seat(pad, names);
        pad.FillSheet(1);
        if (lastOneWins)
            pad.Cell(last, Sixes).SetValue(30);
        // One entry is still open here, so the popup may not appear yet, even though the last
        // player's Sixes were changed.
        EXPECT_FALSE(pad.Named("end of game"));
        pad.FillSheet();
        EXPECT_TRUE(pad.Shows(heading));
        EXPECT_EQ(pad.Named<UiText>("winners")->Text(), winners);
        // The row without a name has to show exactly when the list holds an empty one. In the
        // winners' line the same player appears by number, as Player 2.
        EXPECT_EQ(pad.Shows("Statistics_NoName") && pad.Shows("Ada - No name"), names.contains(""));
    }
}

// Completing the sheet a second time after an undo, or starting the app on a completed one, must
// neither reopen the popup nor add to the statistics. Only a new game makes the end count again,
// which takes the record from 1 to 2.
TEST(EndOfGame, IsHandledOnceHoweverOftenTheSheetIsCompleted) {
    for (const eGameType type : {eGameType::Yahtzee, eGameType::YahtzeeSheet}) {
        Pad pad(type, 1);
        Seat(pad, {"Ada"});
        pad.Set([](Yatzy_Settings& settings) { settings.SetShowSummary(false); });
        pad.FillSheet(1);
        // With the summary switched off the total stays blank during play and is revealed by the
        // last entry.
        EXPECT_EQ(pad.Reads(0, TotalSummary), "");
        pad.FillSheet();
        EXPECT_NE(pad.Reads(0, TotalSummary), "");
        EXPECT_TRUE(pad.Game().popupOpen);
        pad.Tap(pad.Named("close"));
        EXPECT_FALSE(pad.Game().popupOpen);

        pad.Menu("undo");
        pad.Press("Button_Yes");
        pad.FillSheet();
        EXPECT_FALSE(pad.Named("end of game"));
        pad.Restart();
        EXPECT_FALSE(pad.Named("end of game"));
        EXPECT_EQ(RecordedGames(), 1);

        // Once the game has been handled, this button asks about a new game.
        pad.TapUndoButton();
        EXPECT_TRUE(pad.Shows("Confirmation_NewGame_Text"));
        pad.Press("Button_Yes");
        pad.FillSheet();
        EXPECT_TRUE(pad.Named("end of game"));
        EXPECT_EQ(RecordedGames(), 2);
    }
}

// Each pass makes one part of the ending fail to load, first the popup and then the fireworks. The
// game must still be marked as handled, so that later changes to a name or a cell do not record it
// again.
TEST(EndOfGame, IsRecordedOnceWhateverFailsAfterIt) {
    for (const char* failing : {"GameController_EndGameModalPanel", "Fireworks"}) {
        SCOPED_TRACE(failing);
        Pad pad(eGameType::Yatzy, 1);
        for (Deferred* part : pad.Root()->findChildren<Deferred*>()) {
            if (part->Provides(failing))
                part->setProperty("source", QUrl("Missing.qml"));
        }
        pad.FillSheet();
        // Takes the one expected error out of the list as it is counted, leaving the list empty
        // for what follows.
        ASSERT_EQ(std::exchange(pad.errors, {}).size(), 1);
        ASSERT_TRUE(pad.Game().WinnerInfoDisplayed);

        pad.Rename(0, "Ada");
        pad.Cell(0, Chance).SetValue(30);
        pad.Frame();
        EXPECT_EQ(RecordedGames(), 1);
    }
}

/// The players' records at the end of the game, one text a row, or what stands in their place.
QStringList Tables(Pad& pad) {
    const auto& popup = *GameController_EndGameModalPanel::Instance();
    QStringList rows;
    for (const UiList* table : {popup.statisticsGamesPanel->rows, popup.statisticsWinnersPanel->rows}) {
        // The first row of each table is skipped. A table without further rows adds nothing, so
        // when the statistics are unreadable the result is just the text that stands in their
        // place.
        for (QQuickItem* row : table->Rows().mid(1))
            rows << pad.Texts(row).join(" | ");
    }
    return rows << popup.allTimeHighText->Text();
}

// Opens the folder afresh instead of going through the Pad's own files, so a BeforeOperation hook
// set on those does not get in the way and the result is what is really on disk.
std::vector<UserResult> StoredStatistics(const Pad& pad) {
    return nrbf::Read<std::vector<UserResult>>(DataFolder(pad.Folder()).Read(Statistics::FileName));
}

// Plays two games while the statistics file refuses to be read, and lets each one in by a
// different route: a restart, then opening the statistics. Until then the game is kept in the
// waiting file and the statistics file must stay byte for byte as it was.
TEST(EndOfGame, StatisticsThatCannotBeReadStayAndTakeTheGameOnceTheyCan) {
    const QByteArray sample = DataFolder(VELMORRIN_SAMPLES).Read("statistics.dat");
    Pad pad(eGameType::Yatzy, 2);
    pad->Files().Write(Statistics::FileName, sample);
    bool isLocked = true;
    // The hook has to be set again for each game because it does not outlive Restart: the first
    // restart reads the file although isLocked is still true. It refuses only reads of the
    // statistics file, so the waiting file can still be written.
    const auto lock = [&] {
        pad->Files().BeforeOperation = [&](DataFolder::eOperation operation, const QString& name) {
            if (isLocked && operation == DataFolder::eOperation::Read && name == Statistics::FileName)
                throw FileError("the file is locked");
        };
    };
    const auto playWhileLocked = [&](const QString& language) {
        const QByteArray before = DataFolder(pad.Folder()).Read(Statistics::FileName);
        pad->Texts().SetLanguage(language);
        lock();
        Seat(pad, {"Ada", "Bo"});
        pad.FillSheet(1);
        // Makes Bo the winner of both games, which is where the 0 - 2 between Ada and Bo comes
        // from further down.
        pad.Cell(1, Sixes).SetValue(30);
        pad.FillSheet();
        EXPECT_THAT(Tables(pad), testing::ElementsAre(Translate("Statistics_Unreadable")));
        const auto look = [&] {
            for (const QSize size : {Pad::Landscape, Pad::Portrait}) {
                pad.Resize(size);
                EXPECT_THAT(pad.BadTexts(), IsEmpty()) << language.toStdString() << ' ' << size.width();
            }
        };
        look();
        pad.Tap(pad.Named("close"));
        OpenStatistics(pad);
        EXPECT_TRUE(pad.Shows("Statistics_Unreadable"));
        look();
        pad.Tap(pad.Named("close"));
        EXPECT_EQ(DataFolder(pad.Folder()).Read(Statistics::FileName), before);
        EXPECT_FALSE(std::exchange(pad.errors, {}).filter("Statistics.Load exception").isEmpty());
        EXPECT_THAT(pad.errors, IsEmpty());
    };

    // Counted before the first game: Ada and Bo add two records to the sample's. The second game
    // finds them there already, so the number stays the same and their Games rise to 2.
    const size_t records = StoredStatistics(pad).size() + 2;

    // The app closes with the game waiting, and takes it in when it starts again.
    playWhileLocked("de");
    pad.Restart();
    EXPECT_FALSE(pad->Files().Exists(Statistics::WaitingFileName));
    EXPECT_EQ(StoredStatistics(pad).size(), records);

    // Or the file can be read again before then.
    pad.Restart();
    pad.TapUndoButton();
    pad.Press("Button_Yes");
    playWhileLocked("sv");
    // The hook holds isLocked by reference, so this alone unlocks the file, with no restart in
    // between.
    isLocked = false;
    OpenStatistics(pad);
    QStringList versus;
    for (QQuickItem* row : GameController_StatisticsModalPanel::Instance()->winnersPanel->rows->Rows())
        versus << pad.Texts(row).join(" | ");
    EXPECT_THAT(versus, testing::Contains("Ada - Bo | 0 - 2 | 0"));
    EXPECT_FALSE(pad->Files().Exists(Statistics::WaitingFileName));
    EXPECT_EQ(StoredStatistics(pad).size(), records);
    EXPECT_EQ(StoredStatistics(pad).back().Games, 2);
}

// Finishes a game while nothing can be written, then frees the space and tries three ways of going
// on: a new game, the Escape key and closing the window. After each one the game must be in the
// statistics, once for each player.
TEST(EndOfGame, StatisticsThatCannotBeWrittenAreToldAndTakeTheGameOnceThereIsRoom) {
    struct Case {
        const char* language;
        const char* way;
        std::function<void(Pad&)> makeUp;
    };
    const Case cases[]{
        {"en", "new game",
         [](Pad& pad) {
             pad.TapUndoButton();
             pad.Press("Button_Yes");
         }},
        {"sv", "Escape",
         [](Pad& pad) {
             pad.Key(Qt::Key_Escape);
             pad.Frame();
         }},
        {"de", "window",
         [](Pad& pad) {
             QCloseEvent close;
             QCoreApplication::sendEvent(&pad->Screen(), &close);
         }},
    };
    for (const auto& [language, way, makeUp] : cases) {
        SCOPED_TRACE(way);
        Pad pad(eGameType::Yatzy, 2);
        pad->Texts().SetLanguage(language);
        Seat(pad, {"Ada", "Bo"});
        pad.FillSheet(1);
        bool isFull = true;
        // Set after all but the last entry is made, so the failure falls on the end of the game.
        // The cause Full is what adds the sentence about space to the notice.
        pad->Files().BeforeOperation = [&](DataFolder::eOperation operation, const QString& name) {
            if (isFull && operation == DataFolder::eOperation::Write)
                throw FileError("Cannot write [" + name.toStdString() + "]: No space left on device",
                                FileError::eCause::Full);
        };
        pad.FillSheet();
        ASSERT_TRUE(pad.Named("end of game"));
        EXPECT_EQ(GameController_EndGameModalPanel::Instance()->allTimeHighText->Text(),
                  Translate("Statistics_Unsaved"));
        const auto& notice = *GameController_GenericConfirmationModalPanel::Instance();
        ASSERT_TRUE(notice.IsOpen());
        // One notice covers both failures: the scores and the statistics are joined into a single
        // phrase instead of being reported one after the other.
        EXPECT_EQ(notice.messageText->Text(),
                  Fill(Translate("SaveFailed_Text"),
                       {{"_WHAT_", Translate("SaveFailed_Scores") + Translate("SaveFailed_And") +
                                       Translate("SaveFailed_Statistics")}}) +
                      ' ' + Translate("SaveFailed_Full"));
        for (const QSize size : {Pad::Landscape, Pad::Portrait}) {
            pad.Resize(size);
            EXPECT_THAT(pad.BadTexts(), IsEmpty()) << language << ' ' << size.width();
            pad.Photograph(Format("{0}-unsaved-{1}", size.width(), language));
        }
        pad.Press("Button_OK");
        pad.Tap(pad.Named("close"));
        EXPECT_FALSE(pad->Files().Exists(Statistics::FileName));
        // Drops the errors from the failed writes, so that the check after makeUp sees only new
        // ones.
        pad.errors.clear();

        isFull = false;
        makeUp(pad);
        EXPECT_THAT(pad.errors, IsEmpty());
        // Restart sits in the loop's step, so the first pass reads what makeUp stored and the
        // second what is there after a new start. A game taken in twice would give a sum of 4
        // instead of 2.
        for (int run = 0; run < 2; ++run, pad.Restart()) {
            const std::vector<UserResult> stored = StoredStatistics(pad);
            ASSERT_EQ(stored.size(), 2U);
            EXPECT_EQ(stored[0].Games + stored[1].Games, 2) << "each player's game, counted once";
        }
    }
}

// The record the host sends is caught by a router and handed to a second Pad that has joined a
// game. That one is never given names, so matching texts show that its popup is built from the
// record and not from its own sheet.
TEST(EndOfGame, AJoinedDeviceWaitsForTheHostsRecordAndShowsJustThat) {
    QByteArray record;
    QStringList hostsTexts;
    {
        Pad host(eGameType::Yatzy, 2);
        RecordingRouter router;
        router.isHost = true;
        Seat(host, {"Ada", "Bo"});
        host.FillSheet();
        ASSERT_EQ(router.endRecords.size(), 1);
        record = router.endRecords.front();
        hostsTexts = host.Texts(host.Named("end of game"));
        EXPECT_THAT(hostsTexts, testing::Contains(Format("All time high : {0} (Ada,Bo)", host.Reads(0, TotalSummary))));
    }
    Pad pad(eGameType::Yatzy, 2);
    RecordingRouter router;
    router.isJoined = true;
    pad.FillSheet();
    // A record cut short and an intact one of another type must both throw, and neither may open
    // the popup or use up the one ending that the real record needs.
    EXPECT_THROW(pad.Game().GameEndedFromNetwork(record.chopped(20)), nrbf::Error);
    EXPECT_THROW(pad.Game().GameEndedFromNetwork(nrbf::Write(ResultListItem())), nrbf::Error);
    EXPECT_FALSE(pad.Named("end of game"));

    pad.Game().GameEndedFromNetwork(record);
    EXPECT_EQ(pad.Texts(pad.Named("end of game")), hostsTexts << "These statistics are kept on Attic.");
    EXPECT_TRUE(pad.Named("fireworks"));
    // The host keeps the statistics, so the joined device must not count the game in its own.
    EXPECT_EQ(RecordedGames(), 0);

    pad.Tap(pad.Named("close"));
    // The same record arriving again after the popup was closed must not bring it back.
    pad.Game().GameEndedFromNetwork(record);
    EXPECT_FALSE(pad.Named("end of game"));
}

// The two waits add up to one AnimationTime. The picture halfway must differ from the one at the
// end, and the end must equal a fresh start, which shows that nothing of the fireworks is left on
// the screen.
TEST(Fireworks, OutlastThePopupAndThenLeaveNothingBehind) {
    Pad pad(eGameType::Yatzy, 1);
    pad.FillSheet();
    pad.Tap(pad.Named("close"));
    pad.Wait(Fireworks::AnimationTime / 2);
    const QImage during = pad.Picture();
    pad.Wait(Fireworks::AnimationTime / 2);
    EXPECT_FALSE(pad.Named("fireworks"));
    const QImage after = pad.Picture();
    EXPECT_NE(during, after);
    pad.Restart();
    EXPECT_EQ(pad.Picture(), after);
}

TEST(Fireworks, EndAtAMenuEntryAndAreNeverBuiltWhenSwitchedOff) {
    for (const char* entry : {"new game", "undo", "history", "statistics", "settings", "help"}) {
        Pad pad(eGameType::Yatzy, 1);
        pad.FillSheet();
        pad.Tap(pad.Named("close"));
        ASSERT_TRUE(pad.Named("fireworks"));
        pad.Menu(entry);
        EXPECT_FALSE(pad.Named("fireworks")) << entry;
    }
    Pad pad(eGameType::Yatzy, 1);
    pad.Set([](Yatzy_Settings& settings) { settings.SetShowFireworks(false); });
    pad.FillSheet();
    EXPECT_TRUE(pad.Named("end of game"));
    // Goes further than looking for the name in the scene: there may be no Fireworks object at
    // all.
    EXPECT_FALSE(Fireworks::Existing());
}

TEST(EndOfGame, ThePopupsOnTheWayThereFitInEveryLanguageAndOrientation) {
    const QStringList names{"Maximiliane Sofie", "Bo", "Åsa", "Jürgen", "Wolfgang Amadeus", "Li"};
    // Only the first entry needs to say std::tuple, as the list's type is deduced from it and the
    // others convert to it. The German case has all six names and with them the longest texts.
    for (const auto& [language, skin, players] :
         {std::tuple("en", "MaterialMetal", 2), {"sv", "Paper", 3}, {"de", "Felt", 6}}) {
        Pad pad(eGameType::MaxiForced, players);
        pad.Set([&](Yatzy_Settings& settings) {
            settings.SetLanguageCode(language);
            std::ranges::fill(settings.PlayerSkin(), skin);
        });
        pad.Game().SetLanguage();
        Seat(pad, names.first(players));
        const auto look = [&](const char* name) {
            for (const QSize size : {Pad::Landscape, Pad::Portrait}) {
                pad.Resize(size);
                EXPECT_THAT(pad.BadTexts(), IsEmpty()) << name << ' ' << language << ' ' << size.width();
                pad.Photograph(Format("{0}-{1}-{2}", size.width(), name, language));
            }
        };
        ASSERT_TRUE(BackupRestore::BackupGame("Friday night at the lake"));
        pad.FillSheet(1);
        pad.Cell(0, Chance).SetValue(35);

        pad.OpenMenu();
        look("menu");
        pad.Tap(pad.Named("menu new game"));
        pad.Wait(0.3);
        look("new");
        // Both questions on the way are answered with No, since the same unfinished game has to
        // reach its end popup below.
        pad.Press("Button_No");
        pad.Menu("history");
        look("history");
        pad.Press("History_Undo");
        look("undo");
        pad.Press("Button_No");
        pad.Tap(pad.Named("close"));
        pad.FillSheet();
        // The wait grows with the number of players: 3.5 for two, 4.5 for three and 7.5 for six.
        pad.Wait(players + 1.5);
        look("end");
    }
}

/// Whatever moment the app stops at while the last entry is made, it is made with the game's statistics or not at
/// all: the next start finds a finished game counted once, or an unfinished one not counted.
TEST(EndOfGame, AStopAtAnyMomentLeavesTheGameCountedOrUnfinished) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        SCOPED_TRACE(int(type));
        DicePad pad(type, 1);
        // The unused throws of the last roll are saved as the entry is made, and do not go ahead of it.
        pad.Set([](Yatzy_Settings& settings) { settings.SetAllowSavedThrows(true); });
        pad.FillSheet(1);
        // The entry left open is in the first column of the plain game but in the last column of
        // the sheet, and the next line makes sure of it.
        const int column = type == eGameType::Yatzy ? 0 : Limits::SheetColumns - 1;
        ASSERT_EQ(pad.Reads(column, Yatzy), "");

        std::vector<Pad::Files> stops;
        pad.RecordEveryStop(stops);
        pad.ThrowAndTake({6, 6, 6, 6, 6});
        pad.Hold(column, Yatzy);
        pad.Frame();
        // Ends the recording, so that closing the popup and the restarts below add no further
        // stops to the list.
        pad->Files().BeforeOperation = {};
        ASSERT_TRUE(pad.Game().WinnerInfoDisplayed);
        ASSERT_EQ(RecordedGames(), 1);
        pad.Tap(pad.Named("close"));

        int finished = 0;
        for (const Pad::Files& files : stops) {
            pad.RestartOn(files);
            // Counts the stops that come back as a finished game, as true adds 1.
            finished += pad.Game().WinnerInfoDisplayed;
            EXPECT_EQ(RecordedGames(), pad.Game().WinnerInfoDisplayed ? 1 : 0);
        }
        // At least one stop must come back finished and one unfinished. Without this the loop
        // could pass with an empty list, or with stops that all lie on one side of the last entry.
        EXPECT_GT(finished, 0);
        EXPECT_LT(finished, int(stops.size()));
    }
}

}  // namespace
