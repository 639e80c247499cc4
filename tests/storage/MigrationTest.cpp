/*
 * Covers the two steps that bring older data into the present layout: OlderFolder copies files
 * from another folder, and GameData::MergeGameData turns slot files into column files. Neither may
 * overwrite what the data folder already has. The tests mostly compare the whole folder, so a file
 * that is lost or left over shows up as well as a wrong one.
 */
#include "rules/score/OnDisk_Column.h"
#include "storage/StorageScene.h"
#include "storage/migration/GameData.h"
#include "storage/migration/OlderFolder.h"

namespace {

using enum eCellType;
using testing::ElementsAre;
using testing::Key;

class Migration : public StorageScene {
protected:
    using Values = std::map<eCellType, int>;

    OnDisk_Column Column(int slot) { return nrbf::Read<OnDisk_Column>(Files().Read(OnDisk_Column::FileName(slot))); }

    Values Filled(int slot) {
        Values values;
        for (const OnDisk_Item& item : Column(slot).Items) {
            // A cell with 0 points counts as filled and an empty one does not, which is why Yatzy
            // can appear with 0 below.
            if (item.CurrentValue)
                values[item.CellType] = *item.CurrentValue;
        }
        return values;
    }

    void ListSlots(const std::vector<QString>& names) { Files().Write("gameslots.dat", nrbf::Write(names)); }
};

TEST_F(Migration, SlotFilesOfBothLayoutsBecomeColumns) {
    for (const char* name : {"gameslots.dat", "gameslota.dat", "gameslotb.dat"})
        Files().Write(name, Sample(name));
    Files().Write("gameslotc.dat", "damaged");

    GameData::MergeGameData();

    // The merged slot files and their list are gone, while the damaged one stays, takes up no
    // column and is not reported as an error.
    EXPECT_THAT(Folder(), ElementsAre(Key("gameslotc.dat"), Key("singleplayer0.dat"), Key("singleplayer1.dat")));
    EXPECT_EQ(Column(0).Name, "Kim");
    EXPECT_EQ(Filled(0),
              (Values{{Twos, 8}, {Sixes, 18}, {UpperSummary, 26}, {Pair, 10}, {Yatzy, 0}, {TotalSummary, 36}}));
    EXPECT_EQ(Column(1).Name, "Søren");
    EXPECT_EQ(Filled(1), (Values{{Ones, 1}, {UpperSummary, 1}, {FullHouse, 19}, {Chance, 24}, {TotalSummary, 44}}));
    const OnDisk_Item upperSum = Column(1).Items[6];
    EXPECT_EQ(upperSum.Diff, -2);
    EXPECT_EQ(upperSum.ValueIndicator, eValueIndicator::BelowBonus);
    EXPECT_TRUE(scene.errors.isEmpty());
}

TEST_F(Migration, AnExistingColumnIsNeverReplaced) {
    for (const char* name : {"gameslota.dat", "gameslotb.dat"})
        Files().Write(name, Sample(name));
    Files().Write("singleplayer0.dat", "mine");
    const Contents before = Folder();
    // With slot 0 taken, the merge leaves everything as it is, the slot files included.
    GameData::MergeGameData();
    EXPECT_EQ(Folder(), before);

    Files().Delete("singleplayer0.dat");
    Files().Write("singleplayer1.dat", "mine");
    // With slot 0 free the merge goes ahead. The column in slot 1 stays as it was, and neither
    // slot file is left afterwards.
    GameData::MergeGameData();
    EXPECT_THAT(Folder(), ElementsAre(Key("singleplayer0.dat"), testing::Pair("singleplayer1.dat", "mine")));
}

TEST_F(Migration, TheSlotListCannotReachOtherFiles) {
    DataFolder outside = OlderFolder::Files();
    outside.Write("gameslota.dat", Sample("gameslota.dat"));
    // Each of these holds valid slot data, so only its name can keep it from being merged.
    for (const char* name : {"yatzysettings.dat", "Mine.vnbackup", "sheetplayer0.dat", "singleplayer1.dat", "slot"})
        Files().Write(name, Sample("gameslota.dat"));
    // Recorded before the list is written, so the comparison also requires that the merge deletes
    // the list.
    const Contents before = Folder();
    // The last name would reach the file "slot" if its first character were cut off unchecked;
    // "/slot" further down is the form that is followed.
    ListSlots({"/../velmorrin/gameslota.dat", "/yatzysettings.dat", "/Mine.vnbackup", "/sheetplayer0.dat", "xslot"});

    GameData::MergeGameData();

    EXPECT_EQ(Folder(), before);
    EXPECT_TRUE(outside.Exists("gameslota.dat"));

    ListSlots({"/slot"});
    GameData::MergeGameData();
    EXPECT_EQ(Column(0).Name, "Kim");
}

TEST_F(Migration, CopyingKeepsOwnFilesAndGoesOnAfterAFailure) {
    EXPECT_FALSE(OlderFolder::HasDataToMigrate());
    DataFolder older = OlderFolder::Files();
    for (const char* name : {"yatzysettings.dat", "yatzystatistics.dat", "gameslota.dat", "gameslotf.dat", "other"})
        older.Write(name, "older");
    Files().Write("yatzystatistics.dat", "own");
    // One failed copy must not stop gameslotf.dat from being copied, nor make the migration due
    // again afterwards.
    Fail(DataFolder::eOperation::Write, "gameslota.dat");
    EXPECT_TRUE(OlderFolder::HasDataToMigrate());

    OlderFolder::MigrateFiles();

    EXPECT_EQ(Folder(),
              (Contents{{"yatzysettings.dat", "older"}, {"yatzystatistics.dat", "own"}, {"gameslotf.dat", "older"}}));
    EXPECT_EQ(scene.errors.size(), 1);
    EXPECT_FALSE(OlderFolder::HasDataToMigrate());
}

}  // namespace
