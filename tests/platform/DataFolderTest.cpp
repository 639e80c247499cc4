#include "platform/files/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

#include "SampleRecords.h"
#include "platform/text/Log.h"

namespace {

using samples::Marker;

/// While it lives, no file of this process grows beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() {
        Log::SetSink([this](Log::eKind, const QString& text) { log << text; });
    }
    ~DataFolderTest() override { Log::SetSink({}); }

    QTemporaryDir home;
    DataFolder folder{home.filePath("not/yet/there")};
    QStringList log;
};

TEST_F(DataFolderTest, StoresListsLoadsAndDeletes) {
    EXPECT_FALSE(folder.Load<Marker>("a.dat"));
    EXPECT_THROW(folder.Read("a.dat"), FileError);
    EXPECT_TRUE(folder.List("*").empty());

    folder.Store("a.dat", Marker{1, "Påsk"});
    folder.Write(".hidden.dat", "");
    folder.Write("b.txt", "b");
    EXPECT_EQ(folder.List("*.dat"), QStringList({".hidden.dat", "a.dat"}));
    EXPECT_EQ(folder.Load<Marker>("a.dat").value().DisplayName, "Påsk");
    EXPECT_FALSE(folder.Read(".hidden.dat").isNull());

    folder.Delete("a.dat");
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
        failed = !Guarded("{0}", [&] { folder.Write("game.dat", "the new game"); });
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(folder.Read("game.dat"), "the old game");
    EXPECT_EQ(folder.List("*"), QStringList{"game.dat"});
}

TEST_F(DataFolderTest, SetsUnreadableFilesAsideNeverOverAnEarlierOne) {
    for (const char* content : {"first", "second"}) {
        folder.Write("a.dat", content);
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
        if (operation == DataFolder::eOperation::SetAside)
            throw FileError("refused");
    };
    EXPECT_FALSE(folder.Load<Marker>("a.dat"));
    EXPECT_THROW(folder.Write("a.dat", "new"), FileError);
    EXPECT_THROW(folder.Delete("a.dat"), FileError);
    EXPECT_EQ(folder.Read("a.dat"), "precious");

    folder.BeforeOperation = {};
    folder.Write("a.dat", "new");
    folder.Write("a.dat", "newer");
    EXPECT_EQ(folder.List("*"), QStringList({"a.dat", "a.dat.damaged"}));
    EXPECT_EQ(folder.Read("a.dat.damaged"), "precious");
}

TEST_F(DataFolderTest, NoNameLeadsOutOfTheFolder) {
    folder.Write("a.dat", "a");
    for (const QString& name :
         QStringList{"", ".", "..", "../escaped", "..\\escaped", QString("a.dat") + QChar::Null}) {
        EXPECT_FALSE(folder.Exists(name)) << name.toStdString();
        EXPECT_THROW(folder.Write(name, "x"), FileError) << name.toStdString();
        EXPECT_THROW(folder.Delete(name), FileError) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder.PathOf("../escaped")));
}

}  // namespace
