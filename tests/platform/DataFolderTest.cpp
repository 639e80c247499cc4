/*
 * Checks `DataFolder` against real files in a temporary directory: single writes, unreadable files
 * that are set aside, steps that write several files together, and recovery from a journal. The
 * fixture offers a folder that does not exist yet and gathers the log lines. Tests set
 * `BeforeOperation` to note the operations or to throw `FileError` in place of a failing disk.
 * What a step or a recovery left is mostly read back through a second `DataFolder` on the same
 * path.
 */
#include "platform/files/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <map>

#include "SampleRecords.h"
#include "platform/files/SingleFileBackup.h"
#include "platform/text/Log.h"

namespace {

using samples::Marker;

/// While it lives, no file of this process grows beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops, to 4 bytes. The hard limit stays, so the destructor can raise
        // the soft one again without privileges.
        const rlimit full{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write can meet the limit with the
        // signal active.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead. As a member initializer it runs before the constructor's body sets the limit.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        Log::SetSink([this](Log::eKind, const QString& text) { log << text; });
    }
    // The sink holds `this`, so it must not outlive the fixture.
    ~DataFolderTest() override { Log::SetSink({}); }

    QTemporaryDir home;
    // Three levels are missing, so the first write has to create them all.
    DataFolder folder{home.filePath("not/yet/there")};
    QStringList log;
};

TEST_F(DataFolderTest, StoresListsLoadsAndDeletes) {
    // While the folder does not exist, loading gives nothing, reading throws, and listing finds no
    // files.
    EXPECT_FALSE(folder.Load<Marker>("a.dat"));
    EXPECT_THROW(folder.Read("a.dat"), FileError);
    EXPECT_TRUE(folder.List("*").empty());

    folder.Store("a.dat", Marker{1, "Påsk"});
    folder.Write(".hidden.dat", "");
    folder.Write("b.txt", "b");
    EXPECT_EQ(folder.List("*.dat"), QStringList({".hidden.dat", "a.dat"}));
    EXPECT_EQ(folder.Load<Marker>("a.dat").value().DisplayName, "Påsk");
    // An empty file reads as empty bytes, not as null ones.
    EXPECT_FALSE(folder.Read(".hidden.dat").isNull());

    folder.Delete("a.dat");
    // Deleting a file that is already gone neither throws nor logs.
    folder.Delete("a.dat");
    EXPECT_FALSE(folder.Exists("a.dat"));
    EXPECT_TRUE(log.empty());
}

TEST_F(DataFolderTest, FullDiskKeepsTheOldContent) {
    folder.Write("game.dat", "the old game");
    bool failed = false;
    {
        const FullDisk fullDisk;
        folder.Write("game.dat", "the old game");  // needs no room, since nothing changes
        // The new content has 12 bytes and the limit is 4, so it cannot be stored.
        failed = !Guarded("{0}", [&] { folder.Write("game.dat", "the new game"); });
    }
    // Checked after the limit is lifted, since the limit holds for every file of the process,
    // including one that the test's output may go to.
    EXPECT_TRUE(failed);
    EXPECT_EQ(folder.Read("game.dat"), "the old game");
    // The failed write leaves no partial file beside the old one.
    EXPECT_EQ(folder.List("*"), QStringList{"game.dat"});
}

TEST_F(DataFolderTest, SetsUnreadableFilesAsideNeverOverAnEarlierOne) {
    for (const char* content : {"first", "second"}) {
        folder.Write("a.dat", content);
        // Neither text is a valid record, so the load gives nothing and moves the file away, which
        // frees the name for the next round.
        EXPECT_FALSE(folder.Load<Marker>("a.dat", "Load failed: {0}"));
    }
    EXPECT_FALSE(folder.Exists("a.dat"));
    EXPECT_EQ(folder.Read("a.dat.damaged"), "first");
    EXPECT_EQ(folder.Read("a.dat.damaged.2"), "second");
    EXPECT_EQ(log.filter("Load failed: Malformed stream").size(), 2);
}

TEST_F(DataFolderTest, KeepsAnUnreadableFileUntilItCanBeSetAside) {
    folder.Write("a.dat", "precious");
    folder.BeforeOperation = [](DataFolder::eOperation operation, const QString&) {
        // Refuses just the setting aside; other operations go on as usual.
        if (operation == DataFolder::eOperation::SetAside)
            throw FileError("refused");
    };
    EXPECT_FALSE(folder.Load<Marker>("a.dat"));
    // The unreadable file is still the only copy, so neither a write nor a deletion may destroy
    // it.
    EXPECT_THROW(folder.Write("a.dat", "new"), FileError);
    EXPECT_THROW(folder.Delete("a.dat"), FileError);
    EXPECT_EQ(folder.Read("a.dat"), "precious");

    folder.BeforeOperation = {};
    // This write first sets the old file aside. The next one finds a file of its own making, so
    // there is a single damaged copy.
    folder.Write("a.dat", "new");
    folder.Write("a.dat", "newer");
    EXPECT_EQ(folder.List("*"), QStringList({"a.dat", "a.dat.damaged"}));
    EXPECT_EQ(folder.Read("a.dat.damaged"), "precious");
}

TEST_F(DataFolderTest, NoNameLeadsOutOfTheFolder) {
    // Must exist for the last name below: cut at its null character, that name would lead to this
    // file.
    folder.Write("a.dat", "a");
    for (const QString& name :
         QStringList{"", ".", "..", "../escaped", "..\\escaped", QString("a.dat") + QChar::Null}) {
        EXPECT_FALSE(folder.Exists(name)) << name.toStdString();
        EXPECT_THROW(folder.Write(name, "x"), FileError) << name.toStdString();
        EXPECT_THROW(folder.Delete(name), FileError) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.PathOf("../escaped")));
}

/// The folder's files and their contents.
std::map<QString, QByteArray> Contents(const QString& path) {
    // A separate instance sees what is on the disk, not what an open step of the tested folder
    // still holds back.
    const DataFolder files(path);
    std::map<QString, QByteArray> contents;
    for (const QString& name : files.List("*"))
        contents[name] = files.Read(name);
    return contents;
}

TEST_F(DataFolderTest, AStepIsGatheredSeenAndWrittenTogetherOrForgotten) {
    folder.Write("a.dat", "old a");
    folder.Write("gone.dat", "old");
    {
        // Destroyed without `Commit`, so its write never reaches the disk.
        DataFolder::Step forgotten(folder);
        folder.Write("a.dat", "never");
    }
    EXPECT_EQ(folder.Read("a.dat"), "old a");

    QStringList operations;
    folder.BeforeOperation = [&](DataFolder::eOperation, const QString& name) { operations << name; };
    bool isWritten = false;
    {
        DataFolder::Step step(folder);
        folder.Write("a.dat", "new a");
        {
            DataFolder::Step inner(folder);
            folder.Write("b.dat", "new b");
            folder.Delete("gone.dat");
            folder.WhenWritten([&] { isWritten = true; });
            // Committing an inner step hands its changes to the outer one; the disk stays
            // untouched until that commits.
            inner.Commit();
        }
        {
            // An inner step that is not committed drops its own changes alone: b.dat from the
            // earlier inner step stays, and c.dat never appears.
            DataFolder::Step failed(folder);
            folder.Write("c.dat", "never");
        }
        EXPECT_EQ(folder.Read("b.dat"), "new b");
        EXPECT_FALSE(folder.Exists("gone.dat"));
        EXPECT_EQ(folder.List("*.dat"), QStringList({"a.dat", "b.dat"}));
        EXPECT_EQ(std::exchange(operations, {}), QStringList{"*.dat"});  // only the listing touched the disk
        // The callback belongs to the outer step by now, and waits for its commit.
        EXPECT_FALSE(isWritten);
        step.Commit();
    }
    EXPECT_TRUE(isWritten);
    // The journal comes before the files and is dealt with again after them, so a stop in between
    // finds it there.
    EXPECT_EQ(operations.first(), DataFolder::JournalName);
    EXPECT_EQ(operations.last(), DataFolder::JournalName);
    EXPECT_EQ(Contents(folder.Path()), (std::map<QString, QByteArray>{{"a.dat", "new a"}, {"b.dat", "new b"}}));

    // One changed file is written as any write is, without a journal.
    operations.clear();
    DataFolder::Step single(folder);
    // a.dat already holds these bytes, so b.dat is the only change.
    folder.Write("a.dat", "new a");
    folder.Write("b.dat", "newer b");
    single.Commit();
    EXPECT_EQ(operations, QStringList{"b.dat"});
}

TEST_F(DataFolderTest, AStopAnywhereInAStepLeavesAllOldFilesOrAllNewOnes) {
    const std::map<QString, QByteArray> before{{"a.dat", "old a"}, {"b.dat", "old b"}, {"c.dat", "old c"}};
    const std::map<QString, QByteArray> after{{"a.dat", "new a"}, {"c.dat", "old c"}, {"d.dat", "new d"}};
    // Each round stops one operation later, until the commit needs fewer than `stop`. If it took
    // 5, rounds 1 to 5 would be checked and round 6 would end the loop.
    for (int stop = 1;; ++stop) {
        QTemporaryDir place;
        DataFolder files(place.path());
        for (const auto& [name, bytes] : before)
            files.Write(name, bytes);
        // From the stop on, nothing reaches the disk, as when the app is killed there.
        int count = 0;
        files.BeforeOperation = [&](DataFolder::eOperation, const QString&) {
            if (++count >= stop)
                throw FileError("killed");
        };
        DataFolder::Step step(files);
        files.Write("a.dat", "new a");
        files.Delete("b.dat");
        // Written with its old content, so it must be the same before and after.
        files.Write("c.dat", "old c");
        files.Write("d.dat", "new d");
        // The error is caught here, so that the round goes on to the recovery.
        Guarded("{0}", [&] { step.Commit(); });
        if (count < stop)
            break;

        // A new instance has nothing in memory, like an app that starts again.
        DataFolder next(place.path());
        next.Recover();
        const auto found = Contents(place.path());
        // The maps hold all the files listed, so a journal left behind would fail this too.
        EXPECT_TRUE(found == before || found == after) << "stopped at operation " << stop;
    }
}

TEST_F(DataFolderTest, AStepThatFailsHalfWayIsTakenBackAndCanBeMadeAgain) {
    folder.Write("a.dat", "old a");
    folder.Write("b.dat", "old b");
    folder.BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
        // a.dat can be written but b.dat cannot, so the commit fails with one file already new.
        if (operation == DataFolder::eOperation::Write && name == "b.dat")
            throw FileError("refused");
    };
    const auto write = [&] {
        DataFolder::Step step(folder);
        folder.Write("a.dat", "new a");
        folder.Write("b.dat", "new b");
        step.Commit();
    };
    EXPECT_THROW(write(), FileError);
    // a.dat has its old content again, and no journal remains.
    EXPECT_EQ(Contents(folder.Path()), (std::map<QString, QByteArray>{{"a.dat", "old a"}, {"b.dat", "old b"}}));

    folder.BeforeOperation = {};
    write();
    EXPECT_EQ(Contents(folder.Path()), (std::map<QString, QByteArray>{{"a.dat", "new a"}, {"b.dat", "new b"}}));
}

TEST_F(DataFolderTest, AJournalThatCannotBeFinishedNowIsWhatTheFolderReadsUntilItIs) {
    folder.Write("a.dat", "old a");
    // Stored by hand, as if a stop came after the journal was written and before its files were.
    folder.Store(DataFolder::JournalName,
                 std::vector<SingleFileBackup>{{"a.dat", true, "new a"}, {"b.dat", true, "new b"}});
    folder.BeforeOperation = [](DataFolder::eOperation operation, const QString&) {
        if (operation == DataFolder::eOperation::Write)
            throw FileError("the disk is full");
    };
    // Does not throw, although the files cannot be written yet.
    folder.Recover();
    // The disk still has the old content; the journal's version is what counts.
    EXPECT_EQ(folder.Read("a.dat"), "new a");
    EXPECT_EQ(folder.List("*.dat"), QStringList({"a.dat", "b.dat"}));
    EXPECT_THROW(folder.Write("b.dat", "newer b"), FileError);

    folder.BeforeOperation = {};
    // A write to another file finishes the journal first, so a.dat and b.dat become new and the
    // journal goes.
    folder.Write("c.dat", "c");
    EXPECT_EQ(Contents(folder.Path()),
              (std::map<QString, QByteArray>{{"a.dat", "new a"}, {"b.dat", "new b"}, {"c.dat", "c"}}));
}

/// A folder that fails twice: at b.dat, and then as a.dat is put back. The journal then holds the step, which counts as
/// made, until b.dat can be written.
TEST_F(DataFolderTest, AStepThatCountsAsMadeIsFinishedBeforeAnotherStepMayUseTheJournal) {
    folder.Write("a.dat", "old a");
    folder.Write("b.dat", "old b");
    int writesOfA = 0;
    bool refusesB = true;
    folder.BeforeOperation = [&](DataFolder::eOperation operation, const QString& name) {
        const bool isWrite = operation == DataFolder::eOperation::Write;
        // `writesOfA` grows only when a.dat is written: the first write passes, the second, which
        // puts it back, fails, and later ones pass again.
        if (isWrite && ((name == "b.dat" && refusesB) || (name == "a.dat" && ++writesOfA == 2)))
            throw FileError("refused");
    };
    {
        DataFolder::Step step(folder);
        folder.Write("a.dat", "new a");
        folder.Write("b.dat", "new b");
        // Does not throw: a.dat could not be put back, so the step counts as made.
        step.Commit();
    }
    ASSERT_TRUE(QFileInfo::exists(folder.PathOf(DataFolder::JournalName)));

    int told = 0;
    const auto writeOthers = [&] {
        DataFolder::Step step(folder);
        folder.Write("c.dat", "c");
        folder.Write("d.dat", "d");
        // The second function is the one called when the files could not be written.
        folder.WhenWritten([] {}, [&](const FileError&) { ++told; });
        step.Commit();
    };
    EXPECT_THROW(writeOthers(), FileError);
    EXPECT_EQ(told, 1) << "those who wait for the files hear of it";
    // The journal still holds the earlier step alone, with nothing of c.dat or d.dat.
    EXPECT_EQ(folder.Read(DataFolder::JournalName),
              nrbf::Write(std::vector<SingleFileBackup>{{"a.dat", true, "new a"}, {"b.dat", true, "new b"}}));
    EXPECT_FALSE(folder.Exists("d.dat"));
    // One file alone needs no journal, and waits only when it is the earlier step's.
    folder.Write("c.dat", "c");
    EXPECT_THROW(folder.Write("b.dat", "newer b"), FileError);
    EXPECT_EQ(folder.Read("b.dat"), "new b");

    // Once b.dat can be written, the earlier step is finished first.
    refusesB = false;
    writeOthers();
    EXPECT_EQ(Contents(folder.Path()),
              (std::map<QString, QByteArray>{{"a.dat", "new a"}, {"b.dat", "new b"}, {"c.dat", "c"}, {"d.dat", "d"}}));
}

TEST_F(DataFolderTest, ADamagedJournalIsSetAsideAndTheFilesStayAsTheyAre) {
    // A valid journal, which is used below with its last 9 bytes missing.
    const QByteArray whole = nrbf::Write(std::vector<SingleFileBackup>{{"a.dat", true, "new a"}, {"b.dat", false, {}}});
    const std::vector<std::pair<const char*, QByteArray>> journals{
        {"damaged", "not a journal"},
        {"cut short", whole.left(whole.size() - 9)},
        {"empty", ""},
        {"outside the folder",
         nrbf::Write(std::vector<SingleFileBackup>{{"a.dat", true, "new a"}, {"../b.dat", true, "escaped"}})},
        {"naming itself",
         nrbf::Write(std::vector<SingleFileBackup>{{"a.dat", true, "new a"}, {DataFolder::JournalName, true, "x"}})},
    };
    for (const auto& [kind, journal] : journals) {
        SCOPED_TRACE(kind);
        QTemporaryDir place;
        // One level down, so that "../b.dat" would land in `place`, where the test can look for
        // it.
        DataFolder files(place.filePath("data"));
        files.Write("a.dat", "old a");
        files.Write("b.dat", "old b");
        files.Write(DataFolder::JournalName, journal);
        log.clear();
        files.Recover();
        // A journal is refused as a whole: a.dat stays old even where its own entry is valid. The
        // journal's bytes are kept under the new name.
        EXPECT_EQ(Contents(files.Path()),
                  (std::map<QString, QByteArray>{
                      {"a.dat", "old a"}, {"b.dat", "old b"}, {DataFolder::JournalName + ".damaged", journal}}));
        EXPECT_FALSE(QFileInfo::exists(place.filePath("b.dat")));
        EXPECT_EQ(log.size(), 1);
        // Once set aside, the journal no longer stands in the way of writes.
        files.Write("a.dat", "newer a");
        EXPECT_EQ(files.Read("a.dat"), "newer a");
    }
}

TEST_F(DataFolderTest, RemovesOnlyWhatInterruptedWritesOfItsOwnFilesLeft) {
    // Each is a name of the app's own files, a dot and six letters.
    const QStringList left{"singleplayer1.dat.sOulau", "yatzystatistics.dat.AbCxyZ", "Friday night.vnbackup.QwErTy",
                           "help-main.html.xYzAbC", DataFolder::JournalName + ".PqRsTu"};
    // A user's copies among them: Qt's six random characters are letters only.
    const QStringList kept{"singleplayer1.dat",          "notes.txt.sOulau",        "singleplayer1.dat.damaged",
                           "LoadedGame.dat.damaged.2",   "singleplayer1.dat.sOula", "singleplayer1.dat.sOulau1",
                           "EnableLogging.txt",          "picture.png.AbCdEf",      "a.dat.s-ulau",
                           "yatzystatistics.dat.202406", "Friday.vnbackup.AbC123",  "singleplayer1.dat.åsOula",
                           "LoadedGame.dat.12345a"};
    for (const QString& name : left + kept)
        folder.Write(name, "x");
    folder.Recover();
    EXPECT_EQ(folder.List("*"), [&] {
        QStringList names = kept;
        // `List` gives sorted names, so the expected ones are sorted too.
        names.sort();
        return names;
    }());
    EXPECT_TRUE(log.empty());
}

}  // namespace
