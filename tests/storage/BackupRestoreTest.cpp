/*
 * Saves, loads, lists and parks games through BackupRestore in a data folder, and checks the
 * outcome in the files as well as in memory. Seat puts a column file in place, Seated reads the
 * names back, and comparing Folder before and after catches changes to other files. Restart builds
 * new components over the same folder, so saved state that holds after it has come from disk. An
 * injected failure lasts until the next restart or until BeforeOperation is cleared.
 */
#include "storage/saves/BackupRestore.h"

#include "rules/score/OnDisk_Column.h"
#include "storage/StorageScene.h"

namespace {

using enum DataFolder::eOperation;
using testing::ElementsAre;

const QString ParkedFile = "#clientdata#.vnbackup";
using Parked = BackupRestore::eParkedGame;

class SavedGames : public StorageScene {
protected:
    void Seat(int slot, const QString& name) {
        Files().Write(OnDisk_Column::FileName(slot), nrbf::Write(OnDisk_Column{.Name = name, .Items = {}}));
    }

    /// The names in the column files, with "-" for a file that does not exist.
    QString Seated() {
        // Only slots 0 to 2 are looked at, so "Ann - Cy" means that slot 1 has no file.
        QStringList names;
        for (const char* file : {"singleplayer0.dat", "singleplayer1.dat", "singleplayer2.dat"})
            names << (Files().Exists(file) ? nrbf::Read<OnDisk_Column>(Files().Read(file)).Name : "-");
        return names.join(' ');
    }

    static QByteArray SampleWith(const std::function<void(BackupData&)>& change) {
        // Decoding and encoding again keeps the outer data well formed, so a load can only stumble
        // over the value that was changed.
        auto backup = nrbf::Read<BackupData>(Sample("saved-game.vnbackup"));
        change(backup);
        return nrbf::Write(backup);
    }
};

TEST_F(SavedGames, LoadingBringsBackFilesAndSettingsAndMarksTheGame) {
    Seat(0, "Ann");
    settings->SetGameType(eGameType::Maxi);
    ASSERT_TRUE(BackupRestore::BackupGame("Friday v1.2"));
    Restart();
    Seat(0, "Bo");
    Seat(2, "Cy");
    settings->SetNumberOfPlayers(3);
    // This load replaces Bo's column and deletes Cy's, yet it has to be announced once and not
    // once per file.
    int replaced = 0;
    QObject::connect(BackupRestore::News(), &BackupNews::GameFilesReplaced, [&] { ++replaced; });

    ASSERT_TRUE(BackupRestore::RestoreGame("Friday v1.2.vnbackup", true, true));

    EXPECT_EQ(Seated(), "Ann - -");
    EXPECT_TRUE(game->GameTypeChanged && game->NumberOfPlayersChanged);
    EXPECT_EQ(replaced, 1);
    // Only the ending is cut off; the dot in "v1.2" belongs to the name.
    EXPECT_EQ(BackupRestore::LoadedGame(), "Friday v1.2");
    Restart();
    settings->Load();
    EXPECT_EQ(settings->GameType(), eGameType::Maxi);
    EXPECT_EQ(settings->NumberOfPlayers(), 2);
}

TEST_F(SavedGames, ReadsEveryFormOfAnotherWriter) {
    const std::tuple<const char*, eGameType, int> samples[] = {
        {"saved-game-empty-optional-records.vnbackup", eGameType::Yatzy, 2},
        {"saved-game-bare-optionals.vnbackup", eGameType::MaxiForced, 4},
        {"saved-game-optional-records.vnbackup", eGameType::MaxiForced, 4},
        {"saved-game.vnbackup", eGameType::Maxi, 2}};
    for (const auto& [name, type, players] : samples) {
        // Two samples in a row give MaxiForced and 4 players, so without new components the second
        // could pass on what the first left behind.
        Restart();
        Files().Write(name, Sample(name));
        EXPECT_TRUE(BackupRestore::RestoreGame(name, false, true)) << name;
        EXPECT_EQ(settings->GameType(), type) << name;
        EXPECT_EQ(settings->NumberOfPlayers(), players) << name;
    }
    EXPECT_EQ(Files().Read("singleplayer0.dat"), Sample("column.dat"));
    // With false as the second argument the settings change in memory, and no file is written for
    // them.
    EXPECT_FALSE(Files().Exists(Yatzy_Settings::FileName));
}

TEST_F(SavedGames, ADamagedOneChangesNothingAndStays) {
    Seat(0, "Ann");
    ASSERT_TRUE(BackupRestore::BackupGame("Mine"));
    // The first three are no saved games: nothing, a cut-off one and a column. The other four
    // decode, but hold a player count, game type, file list or file content that has to be
    // refused. In the last, only an inner file is cut short, so the entries need checking before
    // anything is replaced.
    for (const QByteArray& damaged :
         {QByteArray(""), Sample("saved-game.vnbackup").left(3000), Sample("column.dat"),
          SampleWith([](BackupData& backup) { backup.NumberOfPlayers = 7; }),
          SampleWith([](BackupData& backup) { backup.GameType = eGameType{9}; }),
          SampleWith([](BackupData& backup) { backup.DataFileBackups.clear(); }),
          SampleWith([](BackupData& backup) { backup.DataFileBackups[1].Data.chop(40); })}) {
        Files().Write("Bad.vnbackup", damaged);
        // Recorded with Bad.vnbackup in place, so the damaged file itself has to stay too.
        const Contents before = Folder();
        EXPECT_FALSE(BackupRestore::RestoreGame("Bad", true, true));
        EXPECT_EQ(Folder(), before);
        EXPECT_EQ(settings->GameType(), eGameType::Yatzy);
        EXPECT_EQ(BackupRestore::LoadedGame(), "Mine");
    }
    EXPECT_EQ(scene.errors.size(), 7);
}

TEST_F(SavedGames, ALoadThatFailsHalfWayLeavesTheCurrentGame) {
    Files().Write("Other.vnbackup", Sample("saved-game.vnbackup"));
    Seat(0, "Ann");
    Seat(2, "Cy");
    // Loading this sample deletes the column in slot 2. When that throws, whatever the load did
    // before has to be undone, and no game may be marked as loaded.
    Fail(Delete, "singleplayer2.dat");
    EXPECT_FALSE(BackupRestore::RestoreGame("Other", true, true));
    EXPECT_EQ(Seated(), "Ann - Cy");
    EXPECT_FALSE(BackupRestore::IsGameLoaded());
}

TEST_F(SavedGames, OnlyGameFilesAreTakenFromASavedGameOrAHost) {
    settings->Save(false);
    ASSERT_TRUE(BackupRestore::BackupGame("Mine"));
    // An entry is a file name, whether the file exists, and its bytes; false asks for the file to
    // be absent. The settings, a saved game, a path out of the folder and index 6 are passed over,
    // while index 5 is taken.
    const std::vector<SingleFileBackup> entries{{"yatzysettings.dat", true, "x"},
                                                {"Mine.vnbackup", false, {}},
                                                {"../escaped", true, "x"},
                                                {"singleplayer6.dat", true, "x"},
                                                {"sheetplayer5.dat", true, "ok"}};
    Files().Write("Foreign.vnbackup", nrbf::Write(BackupData{2, entries, {}, {}}));
    Contents expected = Folder();
    expected["sheetplayer5.dat"] = "ok";

    // With false as the last argument the marker keeps naming "Mine"; otherwise its file would
    // differ from the expected folder.
    EXPECT_TRUE(BackupRestore::RestoreGame("Foreign", true, false));
    EXPECT_EQ(Folder(), expected);
    Files().Delete("sheetplayer5.dat");
    EXPECT_TRUE(BackupRestore::SaveServerGameOnClient(entries, false));
    EXPECT_EQ(Folder(), expected);
}

TEST_F(SavedGames, AreListedAlphabeticallyWithoutTheParkedGame) {
    for (const char* name : {"zebra", "Äpfel", "Birne", "#clientdata#", "again.vnbackup"})
        ASSERT_TRUE(BackupRestore::BackupGame(name));
    QStringList listed;
    for (const auto& entry : BackupRestore::GetBackupFileList())
        listed << entry.FileNameForDisplay();
    // By character code the order would be Birne, again, zebra, Äpfel. Here Ä sorts next to a, and
    // case does not matter.
    EXPECT_THAT(listed, ElementsAre("again", "Äpfel", "Birne", "zebra"));
    EXPECT_EQ(BackupRestore::LoadedGame(), "again");
}

TEST_F(SavedGames, TheMarkerOutlivesARestartUntilItIsCleared) {
    BackupRestore::SetLoadedGameChanged(true);
    EXPECT_TRUE(Folder().empty());

    Files().Write("LoadedGame.dat", Sample("loaded-game.dat"));
    BackupRestore::GetLoadedGameInfo();
    EXPECT_EQ(BackupRestore::LoadedGame(), "Fredag på landet");
    // A save that fails has to leave the changed flag set, as the changes are in no saved game
    // yet.
    Fail(Write, "Other.vnbackup");
    EXPECT_FALSE(BackupRestore::BackupGame("Other"));
    EXPECT_TRUE(BackupRestore::LoadedGameChanged());

    ASSERT_TRUE(BackupRestore::BackupGame("Mine"));
    EXPECT_FALSE(BackupRestore::LoadedGameChanged());
    BackupRestore::SetLoadedGameChanged(true);
    Restart();
    BackupRestore::GetLoadedGameInfo();
    EXPECT_EQ(BackupRestore::LoadedGame(), "Mine");
    EXPECT_TRUE(BackupRestore::LoadedGameChanged());

    // The empty folder shows that the saved game is deleted along with its marker.
    EXPECT_TRUE(BackupRestore::RemoveLoadedGame());
    EXPECT_TRUE(Folder().empty());
}

TEST_F(SavedGames, AJoiningDeviceGetsThePlayersInUseAndItsOwnGameBackAndParksNoOtherMeanwhile) {
    for (int slot : {0, 1, 2})
        Seat(slot, "Host");
    const auto handed = BackupRestore::GetGameDataFromServer();
    // Files that are not in use are listed too, as absent. With 2 players this goes for the host's
    // slot 2 although it has a file, and so Cy's column disappears on the joining device below.
    EXPECT_EQ(handed.size(), 12);
    Seat(0, "Ann");
    Files().Delete("singleplayer1.dat");
    Seat(2, "Cy");
    ASSERT_TRUE(BackupRestore::BackupGame("Mine"));

    ASSERT_TRUE(BackupRestore::SaveLocalGameToTempFile());
    EXPECT_FALSE(BackupRestore::IsGameLoaded());
    ASSERT_TRUE(BackupRestore::SaveServerGameOnClient(handed, false));
    EXPECT_EQ(Seated(), "Host Host -");
    // Parking a second time would replace Ann's game with the host's.
    EXPECT_FALSE(BackupRestore::SaveLocalGameToTempFile());

    EXPECT_EQ(BackupRestore::RestoreLocalGameIfTempFilePresent(), Parked::Back);
    EXPECT_EQ(Seated(), "Ann - Cy");
    EXPECT_TRUE(game->GameTypeChanged);
    EXPECT_FALSE(Files().Exists(ParkedFile));
}

TEST_F(SavedGames, AParkedGameThatCannotComeBackWaitsForTheNextStartAndIsNotReplaced) {
    Seat(0, "Ann");
    Fail(Write, ParkedFile);
    EXPECT_FALSE(BackupRestore::SaveLocalGameToTempFile());

    // First the column cannot be written back, then the parked file cannot be read; both times the
    // parked game has to stay.
    for (const auto& [operation, file] : {std::pair{Write, QString("singleplayer0.dat")}, {Read, ParkedFile}}) {
        Restart();
        ASSERT_TRUE(BackupRestore::SaveLocalGameToTempFile());
        Seat(0, "Host");
        Fail(operation, file);
        EXPECT_EQ(BackupRestore::RestoreLocalGameIfTempFilePresent(), Parked::Kept);
        // Ends the failure without a restart, so the refusal below comes from the parked game that
        // still waits, not from the disk.
        Files().BeforeOperation = {};
        Seat(0, "Bo");
        EXPECT_FALSE(BackupRestore::SaveLocalGameToTempFile());
        Restart();
        EXPECT_EQ(BackupRestore::RestoreLocalGameIfTempFilePresent(), Parked::Back);
        EXPECT_EQ(Seated(), "Ann - -");
    }
}

TEST_F(SavedGames, ADamagedParkedGameIsSetAside) {
    Files().Write(ParkedFile, "first");
    EXPECT_EQ(BackupRestore::RestoreLocalGameIfTempFilePresent(), Parked::SetAside);
    Files().Write(ParkedFile, "second");
    EXPECT_FALSE(BackupRestore::SaveLocalGameToTempFile());
    EXPECT_EQ(BackupRestore::RestoreLocalGameIfTempFilePresent(), Parked::SetAside);
    // The second damaged file gets a number, so it does not overwrite the first. With both out of
    // the way, parking works again.
    EXPECT_EQ(Folder(), (Contents{{ParkedFile + ".damaged", "first"}, {ParkedFile + ".damaged.2", "second"}}));
    EXPECT_TRUE(BackupRestore::SaveLocalGameToTempFile());
    EXPECT_EQ(BackupRestore::RestoreLocalGameIfTempFilePresent(), Parked::Back);
}

}  // namespace
