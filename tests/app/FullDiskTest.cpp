#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "app/StorageDriver.h"
#include "dice/board/GameController_DiceThrower.h"
#include "game/end/GameController_EndGameModalPanel.h"
#include "game/modes/ScoringMode.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "pad/Pad.h"
#include "platform/scene/Stage.h"
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"
#include "storage/saves/BackupRestore.h"
#include "storage/saves/LoadedGameInfo.h"
#include "storage/statistics/Statistics.h"

using enum eCellType;
using testing::HasSubstr;
using testing::IsEmpty;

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
    const auto game = [] {
        const UserResult* record = Statistics::Instance()->Find("Ann", eGameType::Yatzy);
        return Format("{0} players, {1} games", Yatzy_Settings::Instance()->NumberOfPlayers(),
                      record ? record->Games : 0)
            .toStdString();
    };
    pad.Restart();
    EXPECT_EQ(game(), "2 players, 1 games");
    EXPECT_TRUE(pad.Game().WinnerInfoDisplayed);
    for (const Pad::Files& files : stops) {
        pad.RestartOn(files);
        EXPECT_THAT(game(), testing::AnyOf("3 players, 0 games", "2 players, 1 games"));
    }
}

}  // namespace
