/*
 * Checks a sheet of six columns, whose total weights each column with the multiplier from the
 * settings. Entries go to single cells, then the column sums are calculated, and the sheet sum is
 * built from those. Loading and saving go through the fixture's data folder and report failure by
 * their return value, where a single column's save throws.
 */
#include "rules/RulesFixture.h"
#include "rules/score/InMemory_Sheet.h"

namespace {

using enum eCellType;

class ScoreSheet : public RulesFixture {
protected:
    ScoreSheet() { settings->SetGameType(eGameType::YatzySheet); }

    // The order matters: the sheet sum adds up column sums, so calculating it first would use
    // stale ones.
    void Enter(int column, eCellType row, int value) {
        sheet.SetValue(column, row, value, eValueIndicator::Normal);
        sheet.calculateColumnSums();
        sheet.CalculateSheetSum();
    }

    const QString file = "sheetplayer4.dat";
    const OnDisk_Sheet sample = nrbf::Read<OnDisk_Sheet>(Sample("sheet.dat"));
    InMemory_Sheet sheet{4};
};

// The columns count 1, 1, 2, 2, 3 and 3 times: 100 + 2 * 50 + 3 * 10 = 230. Column 6 does not
// exist and is ignored. The 0 in Chance adds no points but is one of the four registered throws.
TEST_F(ScoreSheet, AddsUpItsMultipliedColumns) {
    Enter(1, Chance, 0);
    EXPECT_EQ(sheet.SheetSum(), std::nullopt);
    Enter(0, Yatzy, 100);
    Enter(2, Yatzy, 50);
    Enter(5, Pair, 10);
    Enter(6, Pair, 10);
    EXPECT_EQ(sheet.SheetSum(), 230);
    EXPECT_EQ(sheet.GetRegisteredThrows(), 4);
    settings->SetShowRegisteredThrows(false);
    EXPECT_EQ(sheet.GetRegisteredThrows(), 0);
}

TEST_F(ScoreSheet, IsFinishedWithItsLastColumn) {
    for (int column = 0; column < 6; ++column) {
        EXPECT_FALSE(sheet.PlayerFinished());
        for (const Row& row : Rows) {
            if (row.IsRegistrable())
                Enter(column, row.CellType, 1);
        }
    }
    EXPECT_TRUE(sheet.PlayerFinished());
}

TEST_F(ScoreSheet, ALoadedFileIsCalculatedAndWrittenBackUnchanged) {
    Files().Write(file, Sample("sheet.dat"));
    ASSERT_TRUE(sheet.Load());
    sheet.calculateColumnSums();
    sheet.CalculateSheetSum();
    EXPECT_EQ(sheet.SheetSum(), 249);
    EXPECT_FALSE(sheet.ShouldBeSavedToDisk());
    Files().Delete(file);
    // Save writes even though nothing is marked as changed, which puts back the file just deleted.
    ASSERT_TRUE(sheet.Save());
    EXPECT_EQ(Files().Load<OnDisk_Sheet>(file), sample);
}

TEST_F(ScoreSheet, TheOlderLayoutIsRewrittenAtOnce) {
    // The stored sheet has one column only, so this 20 must vanish from column 3 when loading
    // empties the columns the file lacks.
    Enter(3, Chance, 20);
    const auto column = nrbf::Read<OnDisk_Column>(Sample("column-older-layout.dat"));
    Files().Store(file, OnDisk_Sheet{.Version = {}, .Name = "Kim", .SheetSum = 48, .Columns = {column}});
    ASSERT_TRUE(sheet.Load());
    EXPECT_EQ(sheet.Columns[0].Item(Triplet).CurrentValue(), 12);
    EXPECT_EQ(sheet.Columns[3].NumberOfRegisteredItems(), 0);
    EXPECT_FALSE(sheet.ShouldBeSavedToDisk());
    EXPECT_EQ(Files().Load<OnDisk_Sheet>(file).value().Version, 2);
}

TEST_F(ScoreSheet, ASlotWithoutAReadableFileIsEmpty) {
    // Both variants are readable records of the right class with the wrong shape: one column too
    // many, or a column without cells.
    OnDisk_Sheet sevenColumns = sample;
    sevenColumns.Columns.push_back(sample.Columns[0]);
    OnDisk_Sheet noCells = sample;
    noCells.Columns[5].Items.clear();

    for (const QByteArray& bytes :
         {QByteArray(), Sample("column.dat"), nrbf::Write(sevenColumns), nrbf::Write(noCells)}) {
        // Every round starts from a filled sheet, so anything that a failed load leaves behind
        // would show.
        Files().Store(file, sample);
        ASSERT_TRUE(sheet.Load());
        Files().Delete(file);
        // The null array stands for a missing file, which leaves nothing to set aside. That is why
        // four rounds give three damaged files, none of which replaces another.
        if (!bytes.isNull())
            Files().Write(file, bytes);
        EXPECT_FALSE(sheet.Load());
        EXPECT_EQ(sheet.GetRegisteredThrows(), 0);
        EXPECT_EQ(sheet.SheetSum(), std::nullopt);
        EXPECT_EQ(sheet.Name(), QString());
    }
    EXPECT_EQ(Files().List("*.damaged*").size(), 3);
}

TEST_F(ScoreSheet, AFailedSaveIsReported) {
    FailWrites();
    EXPECT_FALSE(sheet.Save());
    EXPECT_THAT(scene.errors, testing::ElementsAre("VelmorrinV2: InMemory_Sheet.Save Exception, the disk is full"));
}

}  // namespace
