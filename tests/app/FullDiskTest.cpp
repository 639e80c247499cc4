#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/StorageDriver.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/end/GameController_EndGameModalPanel.h"
#include "game/modes/GameController_Users.h"
#include "game/modes/ScoringMode.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "pad/Pad.h"
#include "platform/scene/Stage.h"
#include "rules/score/OnDisk_Column.h"
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"
#include "storage/saves/BackupRestore.h"
#include "storage/saves/LoadedGameInfo.h"
#include "storage/statistics/Statistics.h"

using enum eCellType;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A data folder whose writes fail, as a full disk or a refusal makes them, while `isFull` holds.
class FullDisk {
public:
    explicit FullDisk(
        Pad& pad, FileError::eCause cause = FileError::eCause::Full,
        std::function<bool(const QString&)> fails = [](const QString&) { return true; })
        : pad(pad) {
        pad->Files().BeforeOperation = [this, cause, fails](DataFolder::eOperation operation, const QString& name) {
            const bool isWrite =
                operation == DataFolder::eOperation::Write || operation == DataFolder::eOperation::Delete;
            if (isFull && isWrite && fails(name))
                throw FileError("Cannot write [" + name.toStdString() + "]: " + Reason(cause), cause);
        };
    }

    static std::string Reason(FileError::eCause cause) {
        return cause == FileError::eCause::Full ? "No space left on device" : "Permission denied";
    }

    /// The errors logged since the last call, which must all be failed writes.
    void ExpectOnlyFailedWrites() {
        for (const QString& error : std::exchange(pad.errors, {}))
            EXPECT_TRUE(error.contains("Cannot write")) << error.toStdString();
    }

    bool isFull = true;

private:
    Pad& pad;
};

/// The notice's text, after it has been closed; empty when none was open.
QString TakeNotice(Pad& pad) {
    auto* notice = GameController_GenericConfirmationModalPanel::Existing();
    if (!notice || !notice->IsOpen())
        return {};
    const QString text = notice->headerText->Text() + '\n' + notice->messageText->Text();
    pad.Press("Button_OK");
    return text;
}

/// The players' totals in the model, whichever sheet is on screen.
std::vector<int> Totals() {
    std::vector<int> totals;
    for (const ResultListItem& result : ScoringMode::Current().Results())
        totals.push_back(result.Score);
    return totals;
}

void CloseWindow(Pad& pad) {
    QCloseEvent close;
    QCoreApplication::sendEvent(&pad->Screen(), &close);
}

TEST(FullDisk, AnEntryIsToldOnceAndReachesTheFolderAtTheNextChangeOrAtClosing) {
    struct Way {
        const char* name;
        std::function<void(Pad&)> makeUp;
    };
    const Way ways[]{
        {"next entry", [](Pad& pad) { pad.Hold(0, Twos); }},
        {"Escape",
         [](Pad& pad) {
             pad.Key(Qt::Key_Escape);
             EXPECT_TRUE(pad.device.hasQuit) << "with nothing open, Escape quits";
         }},
        {"window", CloseWindow},
    };
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        for (const auto& [way, makeUp] : ways) {
            SCOPED_TRACE(testing::Message() << int(type) << ' ' << way);
            Pad pad(type, 2);
            FullDisk disk(pad);
            pad.Hold(0, Sixes);
            EXPECT_EQ(Totals(), (std::vector{18, 0}));
            const QString notice = TakeNotice(pad);
            EXPECT_THAT(notice.toStdString(), HasSubstr(Translate("SaveFailed_Header").toStdString()));
            EXPECT_THAT(notice.toStdString(), HasSubstr(Translate("SaveFailed_Scores").toStdString()));
            EXPECT_THAT(notice.toStdString(), HasSubstr(Translate("SaveFailed_Full").toStdString()));

            pad.Hold(1, Ones);
            pad.Wait(1);
            EXPECT_EQ(TakeNotice(pad), "") << "a second entry brings no second notice";
            disk.ExpectOnlyFailedWrites();

            disk.isFull = false;
            makeUp(pad);
            EXPECT_THAT(pad.errors, IsEmpty());
            const std::vector<int> shown = Totals();
            EXPECT_THAT(shown, testing::Each(testing::Gt(0)));
            pad.Restart();
            EXPECT_EQ(Totals(), shown);
        }
    }
}

TEST(FullDisk, IsToldAgainOnlyAfterASaveHasSucceeded) {
    Pad pad(eGameType::Yatzy, 2);
    FullDisk disk(pad);
    pad.Hold(0, Sixes);
    EXPECT_NE(TakeNotice(pad), "");
    disk.isFull = false;
    pad.Hold(1, Sixes);
    EXPECT_EQ(TakeNotice(pad), "");
    disk.isFull = true;
    pad.Hold(0, Fifths);
    EXPECT_NE(TakeNotice(pad), "");
    disk.ExpectOnlyFailedWrites();
}

TEST(FullDisk, SettingsAndTheLoadedGameAreNamedAndWrittenAgainWhenTheyCanBe) {
    struct Case {
        QString file;
        const char* topic;
        std::function<void(Pad&)> change;
        std::function<void(Pad&)> expectKept;
    };
    const Case cases[]{
        {Yatzy_Settings::FileName, "SaveFailed_Settings",
         [](Pad& pad) { pad.Set([](Yatzy_Settings& settings) { settings.SetBonus(35); }); },
         [](Pad& pad) { EXPECT_EQ(pad.Settings().Bonus(), 35); }},
        {LoadedGameInfo::FileName, "SaveFailed_LoadedGame", [](Pad&) { BackupRestore::SetLoadedGameChanged(true); },
         [](Pad&) {
             EXPECT_EQ(BackupRestore::LoadedGame(), "Friday");
             EXPECT_TRUE(BackupRestore::LoadedGameChanged());
         }},
    };
    for (const auto& [file, topic, change, expectKept] : cases) {
        SCOPED_TRACE(topic);
        Pad pad(eGameType::Yatzy, 2);
        // A saved game and its marker are written together, or not at all: the marker fails on its own later.
        ASSERT_TRUE(BackupRestore::BackupGame("Friday"));
        FullDisk disk(pad, FileError::eCause::Denied, [file = file](const QString& name) { return name == file; });
        change(pad);
        pad.Frame();
        const QString notice = TakeNotice(pad);
        EXPECT_THAT(notice.toStdString(), HasSubstr(Translate(topic).toStdString()));
        EXPECT_THAT(notice.toStdString(), HasSubstr(Translate("SaveFailed_Denied").toStdString()));
        pad.Hold(0, Sixes);
        EXPECT_EQ(TakeNotice(pad), "");
        disk.ExpectOnlyFailedWrites();

        disk.isFull = false;
        pad.Hold(1, Sixes);
        pad.Restart();
        expectKept(pad);
    }
}

TEST(FullDisk, IsToldOnceTheDiceTourHasEndedWhichWouldHideIt) {
    Pad pad(eGameType::Yatzy, 2);
    FullDisk disk(pad, FileError::eCause::Full, [](const QString& name) { return name == Yatzy_Settings::FileName; });
    GameController_DiceTutorial::Instance()->StartTutorial();
    pad.Frame();
    ASSERT_TRUE(GameController_DiceThrower::Instance()->TutorialRunning);
    EXPECT_FALSE(GameController_GenericConfirmationModalPanel::Existing() &&
                 GameController_GenericConfirmationModalPanel::Existing()->IsOpen());
    pad.Key(Qt::Key_Escape);
    EXPECT_FALSE(GameController_DiceThrower::Instance()->TutorialRunning) << "Escape ends the tour";
    EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate("SaveFailed_Settings").toStdString()));
    disk.ExpectOnlyFailedWrites();
}

/// A change in the settings dialog after which the sheet is read again from its files.
struct Reload {
    const char* name;
    eGameType from;
    std::function<void(Pad&)> operate;
};

void InSettings(Pad& pad, const std::function<void()>& operate) {
    pad.Menu("settings");
    operate();
    pad.Tap(pad.Named("close"));
    pad.Frame();
}

void SwitchDice(Pad& pad) {
    InSettings(pad, [&] { pad.Tap(pad.Named("EnableDicePlay")); });
}

void ChooseGame(Pad& pad, eGameType type) {
    InSettings(pad,
               [&] { pad.Choose(pad.Named<UiDropdown>("GameTypeDropdown"), PopupHelper::GetGameTypeIndex(type)); });
}

const Reload Reloads[]{
    {"dice, columns", eGameType::Yatzy, SwitchDice},
    {"dice, sheets", eGameType::YatzySheet, SwitchDice},
    {"forced order", eGameType::Yatzy, [](Pad& pad) { ChooseGame(pad, eGameType::YatzyForced); }},
    {"other rules, sheets", eGameType::YatzySheet, [](Pad& pad) { ChooseGame(pad, eGameType::YahtzeeSheet); }},
    // The sheets are read from their own files, and the columns keep what their files lack.
    {"sheets and back", eGameType::Yatzy,
     [](Pad& pad) {
         ChooseGame(pad, eGameType::YatzySheet);
         EXPECT_EQ(Totals(), (std::vector{0, 0, 0}));
         TakeNotice(pad);
         ChooseGame(pad, eGameType::Yatzy);
     }},
};

TEST(FullDisk, AnEntryThatWasHeldBackOutlastsAReloadOfTheSheetAndReachesTheFolder) {
    for (const auto& [name, type, reload] : Reloads) {
        for (const bool isRoomBackFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (isRoomBackFirst ? ", room, change" : ", change, room"));
            Pad pad(type, 3);
            pad.Hold(0, Ones);
            FullDisk disk(pad);
            pad.Hold(1, Ones);
            EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate("SaveFailed_Scores").toStdString()));
            const std::vector<int> entered = Totals();
            ASSERT_GT(entered[1], 0);

            disk.isFull = !isRoomBackFirst;
            reload(pad);
            EXPECT_EQ(Totals(), entered) << "on the sheet";
            EXPECT_THAT(TakeNotice(pad).toStdString(), Not(HasSubstr(Translate("SaveFailed_Scores").toStdString())))
                << "told once";
            disk.ExpectOnlyFailedWrites();
            if (!isRoomBackFirst) {
                // The next change writes it.
                disk.isFull = false;
                pad.Rename(2, "Cy");
            }
            EXPECT_THAT(pad.errors, IsEmpty());
            pad.Restart();
            EXPECT_EQ(Totals(), entered) << "in the folder";
        }
    }
}

/// A reload reads the files again, so what the sheet shows reaches them first: a stop right after it, before the page
/// is drawn and written, finds the entry that the disk held back.
TEST(FullDisk, AReloadWritesTheEntryThatWasHeldBackBeforeItReadsTheFiles) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        SCOPED_TRACE(int(type));
        Pad pad(type, 3);
        pad.Hold(0, Ones);
        FullDisk disk(pad);
        pad.Hold(1, Ones);
        TakeNotice(pad);
        disk.ExpectOnlyFailedWrites();
        const std::vector<int> entered = Totals();
        ASSERT_GT(entered[1], 0);

        disk.isFull = false;
        std::optional<Pad::Files> afterReload;
        const QMetaObject::Connection reloaded =
            QObject::connect(&pad.Game(), &GameController_Game::GameReplaced, [&] { afterReload = pad.FilesNow(); });
        // A reload outside the settings dialog, as when the host's settings reach a joined device.
        pad.Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(true); });
        QObject::disconnect(reloaded);
        ASSERT_TRUE(afterReload);
        EXPECT_EQ(Totals(), entered) << "on the sheet";
        pad.RestartOn(*afterReload);
        EXPECT_EQ(Totals(), entered) << "in the folder";
    }
}

int GamesCounted(const Pad& pad) {
    DataFolder folder(pad.Folder());
    if (!folder.Exists(Statistics::FileName))
        return 0;
    const auto records = nrbf::Read<std::vector<UserResult>>(folder.Read(Statistics::FileName));
    return records.empty() ? 0 : records.front().Games;
}

/// A game whose end reached neither the folder nor the statistics, because the disk was full. Whatever comes next, and
/// whenever the app stops on the way, the next start finds it finished and counted, or unfinished and not counted, or
/// replaced by a new game after it was counted.
TEST(FullDisk, AGameWhoseLastEntryWasHeldBackIsCountedOnceWhateverComesNext) {
    struct Next {
        const char* name;
        std::function<void(Pad&)> change;
        bool keepsTheGame;
    };
    const Next nexts[]{
        {"dice", SwitchDice, true},
        {"forced order", [](Pad& pad) { ChooseGame(pad, eGameType::YatzyForced); }, true},
        {"new game",
         [](Pad& pad) {
             pad.TapUndoButton();
             pad.Press("Button_Yes");
             pad.Frame();
         },
         false},
        {"window", CloseWindow, true},
        // A game that replaces the files writes first, in the same step, the one that is going.
        {"load",
         [](Pad& pad) {
             OpenLoadDialog(pad);
             pad.Press("Empty");
             Confirm(pad);
         },
         false},
        {"dice tour",
         [](Pad& pad) {
             GameController_DiceTutorial::Instance()->StartTutorial();
             pad.Frame();
             if (GameController_DiceThrower::Instance()->TutorialRunning)
                 pad.Key(Qt::Key_Escape);
             pad.Frame();
         },
         true},
    };
    for (const auto& [name, change, keepsTheGame] : nexts) {
        for (const bool isRoomBackFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (isRoomBackFirst ? ", room, change" : ", change, room"));
            Pad pad(eGameType::Yatzy, 2);
            pad.Rename(0, "Ada");
            pad.Rename(1, "Bo");
            // A saved game that holds no entry.
            ASSERT_TRUE(BackupRestore::BackupGame("Empty"));
            BackupRestore::Clear();
            pad.FillSheet(1);
            FullDisk disk(pad);
            pad.FillSheet();
            ASSERT_TRUE(pad.Named("end of game"));
            EXPECT_NE(TakeNotice(pad), "");
            pad.Tap(pad.Named("close"));
            const std::vector<int> finished = Totals();

            // Once there is room, every moment at which the app could stop.
            std::vector<Pad::Files> stops;
            if (isRoomBackFirst)
                pad.RecordEveryStop(stops);
            change(pad);
            if (keepsTheGame) {
                EXPECT_EQ(Totals(), finished) << "on the sheet";
            }
            disk.ExpectOnlyFailedWrites();
            if (!isRoomBackFirst) {
                pad.RecordEveryStop(stops);
                CloseWindow(pad);
            }
            pad->Files().BeforeOperation = {};
            ASSERT_FALSE(stops.empty());
            EXPECT_THAT(pad.errors, IsEmpty());
            pad.Restart();
            EXPECT_EQ(GamesCounted(pad), 1);
            if (keepsTheGame) {
                EXPECT_EQ(Totals(), finished) << "in the folder";
                pad.FillSheet();
                EXPECT_FALSE(pad.Named("end of game")) << "a finished game ends once";
                EXPECT_EQ(GamesCounted(pad), 1);
            }

            for (int number = 0; const Pad::Files& files : stops) {
                SCOPED_TRACE(number++);
                pad.RestartOn(files);
                const std::vector<int> shown = Totals();
                const bool isNewGame = std::ranges::all_of(shown, [](int total) { return total == 0; });
                EXPECT_EQ(GamesCounted(pad), pad.Game().WinnerInfoDisplayed || isNewGame ? 1 : 0);
            }
        }
    }
}

/// The players of the table in the settings, and the games that the statistics count for the first of them.
std::string PlayersAndGames() {
    const UserResult* record = Statistics::Instance()->Find("Ann", eGameType::Yatzy);
    return Format("{0} players, {1} games", Yatzy_Settings::Instance()->NumberOfPlayers(), record ? record->Games : 0)
        .toStdString();
}

/// The settings dialog writes what it changed in one step as it closes. When that fails, all of it is told and stays on
/// the screen, and the next change writes it, still in one step: a stop on the way leaves the game as it was or as
/// the dialog left it, finished and counted.
TEST(FullDisk, WhatTheSettingsDialogChangedIsToldAndWrittenWholeOnceThereIsRoom) {
    Pad pad(eGameType::Yatzy, 3);
    for (int player = 0; const QString name : {"Ann", "Bo", "Cy"})
        pad.Rename(player++, name);
    pad.FillSheet(1);
    FullDisk disk(pad);
    pad.Menu("settings");
    pad.Slide(pad.Named<UiSlider>("NumberOfUsersSlider"), 2);
    pad.Tap(pad.Named("close"));
    ASSERT_TRUE(pad.Named("end of game"));
    EXPECT_EQ(GameController_EndGameModalPanel::Instance()->allTimeHighText->Text(), Translate("Statistics_Unsaved"));
    const std::string notice = TakeNotice(pad).toStdString();
    for (const char* topic : {"SaveFailed_Settings", "SaveFailed_Statistics"})
        EXPECT_THAT(notice, HasSubstr(Translate(topic).toStdString()));
    pad.Tap(pad.Named("close"));
    disk.ExpectOnlyFailedWrites();

    disk.isFull = false;
    std::vector<Pad::Files> stops;
    pad.RecordEveryStop(stops);
    pad.TapName(1);
    pad->Files().BeforeOperation = {};
    EXPECT_THAT(pad.errors, IsEmpty());
    pad.Restart();
    EXPECT_EQ(PlayersAndGames(), "2 players, 1 games");
    EXPECT_TRUE(pad.Game().WinnerInfoDisplayed);
    for (const Pad::Files& files : stops) {
        pad.RestartOn(files);
        EXPECT_THAT(PlayersAndGames(), testing::AnyOf("3 players, 0 games", "2 players, 1 games"));
    }
}

/// A game that ends while the statistics cannot be read waits in a file of its own. When the settings dialog that
/// finished it could write neither that file nor its table, the statistics that take the game in once they can be read
/// take the table along: a stop at any moment finds the game unfinished and not counted, or finished and counted.
TEST(FullDisk, StatisticsThatTakeInAGameThatWaitedForThemTakeAlongTheTableThatFinishedIt) {
    Pad pad(eGameType::Yatzy, 3);
    for (int player = 0; const QString name : {"Ann", "Bo", "Cy"})
        pad.Rename(player++, name);
    pad->Files().Store(Statistics::FileName, std::vector<UserResult>{});
    pad.FillSheet(1);
    FullDisk disk(pad);
    bool isLocked = true;
    pad->Files().BeforeOperation = [&isLocked, full = pad->Files().BeforeOperation](DataFolder::eOperation operation,
                                                                                    const QString& name) {
        if (isLocked && operation == DataFolder::eOperation::Read && name == Statistics::FileName)
            throw FileError("the file is locked");
        full(operation, name);
    };
    pad.Menu("settings");
    pad.Slide(pad.Named<UiSlider>("NumberOfUsersSlider"), 2);
    pad.Tap(pad.Named("close"));
    ASSERT_TRUE(pad.Named("end of game"));
    ASSERT_FALSE(Statistics::Instance()->IsRead());
    const std::string notice = TakeNotice(pad).toStdString();
    for (const char* topic : {"SaveFailed_Settings", "SaveFailed_Statistics"})
        EXPECT_THAT(notice, HasSubstr(Translate(topic).toStdString()));
    pad.Tap(pad.Named("close"));
    EXPECT_FALSE(std::exchange(pad.errors, {}).filter("Statistics.Load exception").isEmpty());
    disk.ExpectOnlyFailedWrites();

    disk.isFull = isLocked = false;
    std::vector<Pad::Files> stops;
    pad.RecordEveryStop(stops);
    pad.Menu("statistics");
    ASSERT_TRUE(Statistics::Instance()->IsRead());
    stops.push_back(pad.FilesNow());
    pad->Files().BeforeOperation = {};
    EXPECT_THAT(pad.errors, IsEmpty());
    pad.Restart();
    EXPECT_EQ(PlayersAndGames(), "2 players, 1 games");
    for (int number = 0; const Pad::Files& files : stops) {
        SCOPED_TRACE(number++);
        pad.RestartOn(files);
        EXPECT_THAT(PlayersAndGames(), testing::AnyOf("3 players, 0 games", "2 players, 1 games"));
    }
}

/// The names from left to right, with a star for the computer's column.
std::string Table(const Pad& pad) {
    QStringList names;
    for (int player = 0; player < pad.Settings().NumberOfPlayers(); ++player)
        names << (GameController_Users::Instance()->columnsInMemory[player].IsAI() ? "*" : pad.NameOf(player));
    return names.join(' ').toStdString();
}

/// The columns that the settings dialog moved and the settings that say how many of them play are one set. When the
/// dialog's close could not write them, every later write makes the set whole or leaves it as it was: never the
/// columns of the new table with the settings of the old one.
TEST(FullDisk, TheTableThatTheSettingsDialogLeftIsWrittenWithItsSettingsOrNotAtAll) {
    struct Case {
        const char* name;
        FileError::eCause cause;
        bool isRoomBack;
        std::function<void(Pad&)> next;
        std::string after;
    };
    const auto rename = [](Pad& pad) { pad.Rename(1, "Bob"); };
    const Case cases[]{
        {"room, then the window", FileError::eCause::Full, true, CloseWindow, "Ann Bo *"},
        {"room, then Escape", FileError::eCause::Full, true, [](Pad& pad) { pad.Key(Qt::Key_Escape); }, "Ann Bo *"},
        {"room, then a change", FileError::eCause::Full, true, rename, "Ann Bob *"},
        // A setting of its own, which is written at once, takes the table along.
        {"room, then a skin", FileError::eCause::Full, true,
         [](Pad& pad) {
             pad.Drag({740, 500}, {540, 500});
         },
         "Ann Bo *"},
        {"settings that may not be written, then the window", FileError::eCause::Denied, false, CloseWindow,
         "Ann Bo *"},
        {"settings that may not be written, then a change", FileError::eCause::Denied, false, rename, "Ann Bob *"},
    };
    const std::string before = "Ann Bo Cy *";
    for (const auto& [name, cause, isRoomBack, next, after] : cases) {
        SCOPED_TRACE(name);
        Pad pad(eGameType::Yatzy, 3);
        for (int player = 0; const QString name : {"Ann", "Bo", "Cy"})
            pad.Rename(player++, name);
        InSettings(pad, [&] {
            pad.Tap(pad.Named("EnableDicePlay"));
            pad.Tap(pad.Named("PlayAgainstDevice"));
        });
        ASSERT_EQ(Table(pad), before);

        const auto isSettings = [](const QString& file) { return file == Yatzy_Settings::FileName; };
        FullDisk disk(pad, cause,
                      [&](const QString& file) { return cause == FileError::eCause::Full || isSettings(file); });
        // The smaller table takes the computer in, ahead of Cy.
        InSettings(pad, [&] { pad.Slide(pad.Named<UiSlider>("NumberOfUsersSlider"), 3); });
        ASSERT_EQ(Table(pad), "Ann Bo *");
        EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate("SaveFailed_Settings").toStdString()));
        disk.ExpectOnlyFailedWrites();

        disk.isFull = !isRoomBack;
        std::vector<Pad::Files> stops;
        pad.RecordEveryStop(stops, true);
        next(pad);
        EXPECT_EQ(Table(pad), after) << "on the screen";
        EXPECT_EQ(TakeNotice(pad), "") << "told once";
        pad->Files().BeforeOperation = {};
        disk.ExpectOnlyFailedWrites();
        ASSERT_FALSE(stops.empty());

        pad.Restart();
        EXPECT_EQ(Table(pad), isRoomBack ? after : before);
        for (int number = 0; const Pad::Files& files : stops) {
            SCOPED_TRACE(number++);
            pad.RestartOn(files);
            EXPECT_THAT(Table(pad), testing::AnyOf(before, after));
        }
    }
}

/// Whether the folder's columns hold the second player's Ones.
bool HoldsSecondPlayersOnes(const Pad::Files& files) {
    const auto file = files.find(OnDisk_Column::FileName(1));
    return file != files.end() &&
           std::ranges::any_of(nrbf::Read<OnDisk_Column>(file->second).Items,
                               [](const OnDisk_Item& item) { return item.CellType == Ones && item.CurrentValue; });
}

/// The game type that the dialog chose could not be written with the entry that the disk had held back before it, so
/// the two are one set. A setting that the dialog writes at once, at the next visit, takes the set along: a stop at any
/// moment finds both, or neither.
TEST(FullDisk, ASettingThatTheDialogWritesAtOnceTakesAlongWhatItsLastCloseCouldNotWrite) {
    Pad pad(eGameType::Yatzy, 3);
    pad.Hold(0, Ones);
    FullDisk disk(pad);
    pad.Hold(1, Ones);
    EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate("SaveFailed_Scores").toStdString()));
    ChooseGame(pad, eGameType::YatzySheet);
    EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate("SaveFailed_Settings").toStdString()));
    disk.ExpectOnlyFailedWrites();

    disk.isFull = false;
    std::vector<Pad::Files> stops;
    pad.RecordEveryStop(stops);
    pad.Menu("settings");
    const bool shown = !pad.Settings().ShowColumnMultiplier();
    pad.Tap(pad.Named("ShowColumnMultiplier"));
    ASSERT_EQ(pad.Settings().ShowColumnMultiplier(), shown);
    stops.push_back(pad.FilesNow());
    pad.Tap(pad.Named("close"));
    pad.Frame();
    pad->Files().BeforeOperation = {};
    EXPECT_THAT(pad.errors, IsEmpty());

    const auto game = [&pad] {
        return Format("{0}, {1}", pad.Settings().IsSheet() ? "sheets" : "columns",
                      HoldsSecondPlayersOnes(pad.FilesNow()) ? "with the entry" : "without it")
            .toStdString();
    };
    pad.Restart();
    EXPECT_EQ(game(), "sheets, with the entry");
    EXPECT_EQ(pad.Settings().ShowColumnMultiplier(), shown);
    ASSERT_FALSE(stops.empty());
    for (int number = 0; const Pad::Files& files : stops) {
        SCOPED_TRACE(number++);
        pad.RestartOn(files);
        EXPECT_THAT(game(), testing::AnyOf("columns, without it", "sheets, with the entry"));
    }
}

/// A saved game that is loaded replaces the table that the settings dialog could not write, and none of that table is
/// written over it.
TEST(FullDisk, ASavedGameLoadedAfterTheDialogCouldNotWriteItsTableIsTheOneOnTheSheet) {
    Pad pad(eGameType::Yatzy, 2);
    pad.Rename(0, "Ann");
    pad.Rename(1, "Bo");
    pad.Hold(0, Sixes);
    ASSERT_TRUE(BackupRestore::BackupGame("Friday"));
    BackupRestore::Clear();
    FullDisk disk(pad);
    pad.Hold(1, Sixes);
    TakeNotice(pad);
    InSettings(pad, [&] { pad.Slide(pad.Named<UiSlider>("NumberOfUsersSlider"), 3); });
    EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate("SaveFailed_Settings").toStdString()));
    disk.ExpectOnlyFailedWrites();

    disk.isFull = false;
    OpenLoadDialog(pad);
    pad.Press("Friday");
    Confirm(pad);
    EXPECT_THAT(pad.errors, IsEmpty());
    for (const char* where : {"on the sheet", "in the folder"}) {
        SCOPED_TRACE(where);
        EXPECT_EQ(pad.Settings().NumberOfPlayers(), 2);
        EXPECT_EQ(Totals(), (std::vector{18, 0}));
        pad.Restart();
    }
}

}  // namespace

/// A game that is put aside, for the dice tour or as a saved game, is made from the files: it must not be made from
/// files that lack what the sheet shows, or bringing it back would lose that. While the scores cannot be written, it is
/// refused and told; once they can, it holds them.
TEST(FullDisk, AGameIsNotPutAsideWithoutTheEntryThatTheFolderHasNotTakenYet) {
    const auto isScoreFile = [](const QString& name) { return name.startsWith("singleplayer"); };
    struct Aside {
        const char* name;
        const char* refusal;
        /// Puts the game aside and brings it back; false when it was refused.
        std::function<bool(Pad&)> putAsideAndBack;
    };
    const Aside asides[]{
        {"tour", "Tutorial_Refused_NotParked",
         [](Pad& pad) {
             GameController_DiceTutorial::Instance()->StartTutorial();
             pad.Frame();
             const bool isRunning = GameController_DiceThrower::Instance()->TutorialRunning;
             if (isRunning) {
                 EXPECT_EQ(Totals(), (std::vector{0, 0, 0})) << "the tour plays a game of its own";
                 pad.Key(Qt::Key_Escape);
             }
             pad.Frame();
             return isRunning;
         }},
        {"saved game", "SavedGame_Save_Failed_Header",
         [](Pad& pad) {
             SaveAs(pad, "Friday");
             if (!BackupRestore::Exists("Friday"))
                 return false;
             EXPECT_TRUE(BackupRestore::RestoreGame("Friday", true, true));
             pad.Frame();
             return true;
         }},
    };
    for (const auto& [name, refusal, putAsideAndBack] : asides) {
        SCOPED_TRACE(name);
        Pad pad(eGameType::Yatzy, 3);
        pad.Hold(0, Ones);
        FullDisk disk(pad, FileError::eCause::Full, isScoreFile);
        pad.Hold(1, Ones);
        TakeNotice(pad);
        const std::vector<int> entered = Totals();
        ASSERT_GT(entered[1], 0);

        EXPECT_FALSE(putAsideAndBack(pad)) << "while the scores cannot be written";
        EXPECT_THAT(TakeNotice(pad).toStdString(), HasSubstr(Translate(refusal).toStdString()));
        pad.Key(Qt::Key_Escape);
        pad.Frame();
        EXPECT_EQ(Totals(), entered) << "on the sheet";
        disk.ExpectOnlyFailedWrites();

        disk.isFull = false;
        EXPECT_TRUE(putAsideAndBack(pad)) << "once they can";
        EXPECT_EQ(Totals(), entered) << "put aside and back";
        EXPECT_THAT(pad.errors, IsEmpty());
        pad.Restart();
        EXPECT_EQ(Totals(), entered) << "in the folder";
    }
}
