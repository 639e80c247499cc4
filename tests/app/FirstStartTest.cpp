/*
 * Starts the app on folders in different conditions and checks which data it ends up with. The
 * fixture lays out an older version's files, launches from the start scene, answers the migration
 * question if one comes, and compares names, scores and statistics with the samples. The derived
 * fixture adds a journal, the record of a step that was cut short, which the start has to deal
 * with before it looks at older data. The order within a test matters: files must be in place
 * before Launch, since that is when they are read.
 */
#include <gmock/gmock.h>

#include "app/StorageDriver.h"
#include "game/modes/ScoringMode.h"
#include "platform/files/SingleFileBackup.h"
#include "rules/Limits.h"
#include "storage/migration/OlderFolder.h"
#include "storage/statistics/Statistics.h"

namespace {

class FirstStart : public testing::Test {
protected:
    static QByteArray Sample(const QString& name) { return DataFolder(VELMORRIN_SAMPLES).Read(name); }

    void InstallOlderVersion() {
        DataFolder older = OlderFolder::Files();
        older.Write("yatzysettings.dat", Sample("settings-first-root.dat"));
        older.Write("yatzystatistics.dat", Sample("statistics-older.dat"));
        for (const char* name : {"gameslots.dat", "gameslota.dat", "gameslotb.dat"})
            older.Write(name, Sample(name));
    }

    /// Starts as the program does, from the first scene.
    void Launch() {
        pad.Reset();
        pad->Load("Start Scene");
        pad.Resize(Pad::Portrait);
        pad.Wait(0.1);
    }

    void Answer(const QString& button) {
        // A failed assertion returns from this helper only, so the test itself goes on and reports
        // its later checks too.
        ASSERT_EQ(pad->LoadedScene(), "Migrate Scene");
        pad.Press(button);
        pad.Wait(0.1);
    }

    // Checks both ways: with false, none of the older names, scores and statistics may show.
    // Reaching "Scene" also proves that no question is waiting.
    void ExpectMigrated(bool migrated) {
        ASSERT_EQ(pad->LoadedScene(), "Scene");
        EXPECT_EQ(pad.NameOf(1) == "Søren", migrated);
        EXPECT_EQ(pad.Reads(0, eCellType::Sixes), migrated ? "18" : "");
        EXPECT_EQ(Statistics::Instance()->Find("Björn", eGameType::Yahtzee) != nullptr, migrated);
    }

    // Unstarted, so that a test can prepare the folder before the app first reads it.
    Pad pad{Pad::Unstarted};
};

TEST_F(FirstStart, OlderDataIsTakenOverWithoutAQuestionWhereReadingIsAllowed) {
    InstallOlderVersion();
    Launch();
    ExpectMigrated(true);
}

TEST_F(FirstStart, OlderDataIsTakenOverOnceThePermissionIsGranted) {
    InstallOlderVersion();
    pad.device.hasPermission = false;
    // No launch in this loop is answered, so the question comes back in each language, and the
    // last one is still on screen for the answer below.
    for (const QString& language : Translator::Languages()) {
        pad.device.language = language;
        Launch();
        EXPECT_EQ(pad->Texts().Language(), language);
        EXPECT_THAT(pad.BadTexts(), testing::IsEmpty());
        pad.Photograph("migrate-" + language);
    }
    Answer("Button_Yes");
    ExpectMigrated(true);
}

TEST_F(FirstStart, ANoOrADenialStartsAfreshAndIsNotAskedAgain) {
    InstallOlderVersion();
    pad.device.hasPermission = false;
    for (const bool saysYes : {false, true}) {
        // Without its settings file the app takes the next launch for a first start and asks
        // again.
        pad->Files().Delete(Yatzy_Settings::FileName);
        // The no is given where permission would have been granted, and the yes where it is
        // denied, so each refusal is tested by itself.
        pad.device.grantsPermission = !saysYes;
        Launch();
        Answer(saysYes ? "Button_Yes" : "Button_No");
        ExpectMigrated(false);
        // The second launch must remember the outcome and go straight to the game.
        Launch();
        ExpectMigrated(false);
    }
}

TEST_F(FirstStart, WithEveryFileDamagedTheAppStartsAndLosesNoBytes) {
    QStringList names{"yatzysettings.dat", "yatzystatistics.dat", "gameslots.dat", "Friday.vnbackup",
                      "#clientdata#.vnbackup"};
    names << OlderFolder::SlotFiles;
    for (int slot = 0; slot < Limits::PlayerSlots; ++slot)
        names << Format("singleplayer{0}.dat", slot) << Format("sheetplayer{0}.dat", slot);
    // Each file holds its own name as its bytes, so its content can be recognised later under
    // whatever name it was set aside. "LoadedGame.dat" is damaged too, but is not among the names
    // looked for afterwards.
    for (const QString& name : names + QStringList{"LoadedGame.dat"})
        pad->Files().Write(name, name.toUtf8());

    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        Launch();
        // Once only: the damaged parked game lies aside after the first start.
        ASSERT_EQ(pad.Shows("ParkedGame_SetAside_Header"), type == eGameType::Yatzy);
        if (type == eGameType::Yatzy)
            pad.Press("Button_OK");
        pad.Set([&](Yatzy_Settings& settings) { settings.SetGameType(type); });
        // The app must not only start but also take an entry on top of the damaged files.
        pad.Hold(0, eCellType::Sixes);
        EXPECT_EQ(pad.Reads(0, eCellType::Sixes), "18");
        OpenStatistics(pad);
    }

    QStringList kept;
    // Collects contents, not file names, because a damaged file may have been renamed.
    for (const QString& name : pad->Files().List("*"))
        kept << QString::fromUtf8(pad->Files().Read(name));
    for (const QString& name : names)
        EXPECT_TRUE(kept.contains(name)) << name.toStdString();
    pad.errors.clear();
}

/// A step that a stop cut short lies in its journal, whole or damaged, beside an older version's data.
class InterruptedStart : public FirstStart {
protected:
    /// The files of a game of Ann's with 24 sixes, as a step would write them all.
    std::vector<SingleFileBackup> Game() {
        // The fixture's Pad has not been started, and the game needs a running app to be entered
        // in.
        pad.Restart();
        ScoringMode::Current().SetName(0, "Ann", false);
        ScoringMode::Current().SetValue({.Column = 0, .type = eCellType::Sixes, .Value = 24});
        pad.Frame();
        std::vector<SingleFileBackup> files;
        for (const QString& name : pad->Files().List("*")) {
            files.push_back({name, true, pad->Files().Read(name)});
            // Each file is deleted once read, which leaves the folder empty: from here on the game
            // exists only in the returned list.
            pad->Files().Delete(name);
        }
        return files;
    }
};

TEST_F(InterruptedStart, TheStepIsFinishedBeforeAnythingIsReadOrMigrated) {
    // Made first, since making it starts the app afresh.
    const std::vector<SingleFileBackup> game = Game();
    // Only the journal holds Ann's game now, so her name and 24 can appear only if the start
    // carries the step out.
    pad->Files().Store(DataFolder::JournalName, game);
    InstallOlderVersion();
    Launch();
    ASSERT_EQ(pad->LoadedScene(), "Scene");
    EXPECT_EQ(pad.NameOf(0), "Ann");
    EXPECT_EQ(pad.Reads(0, eCellType::Sixes), "24");
    EXPECT_FALSE(pad->Files().Exists(DataFolder::JournalName));
    // The step brings this version's settings, so nothing of the older version is taken over: its statistics, which
    // the step does not hold, would otherwise stay.
    EXPECT_EQ(Statistics::Instance()->Find("Björn", eGameType::Yahtzee), nullptr);
}

TEST_F(InterruptedStart, ADamagedJournalIsSetAsideAndTheStartGoesOn) {
    const QByteArray whole = nrbf::Write(Game());
    // Half of the bytes cannot be read back as a whole list of files, as after a write that broke
    // off.
    pad->Files().Write(DataFolder::JournalName, whole.left(whole.size() / 2));
    InstallOlderVersion();
    Launch();
    // Nothing of the step could be used, so there are no settings of this version and the older
    // data is taken over as on a first start.
    ExpectMigrated(true);
    EXPECT_EQ(pad->Files().Read(DataFolder::JournalName + ".damaged"), whole.left(whole.size() / 2));
    // The damage is reported exactly once, and the exchange empties the list of errors while
    // counting it.
    EXPECT_EQ(std::exchange(pad.errors, {}).size(), 1);
}

}  // namespace
