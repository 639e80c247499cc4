/*
 * Drives one score column from cell entries to totals and on to its file. The column is built
 * without being handed any settings, yet it follows the game type and rules of the fixture's
 * scene, so changing the settings changes what it counts. Totals, bonus and par distance are
 * brought up to date by CalculateUpperSummary, which has to run after the entries. The file cases
 * write bytes into the fixture's data folder, load them and compare the column or the rewritten
 * file with what is expected.
 */
#include <climits>

#include "rules/RulesFixture.h"
#include "rules/score/InMemory_Column.h"

namespace {

using enum eCellType;
using enum eValueIndicator;

class ScoreColumn : public RulesFixture {
protected:
    // Recalculates after the entry so that the sums can be checked at once, and hands back what
    // the cell held before. An empty value clears the cell, which is not the same as entering 0.
    std::optional<int> Enter(eCellType row, std::optional<int> value) {
        const std::optional<int> previous = column.SetValue(row, value, Normal);
        column.CalculateUpperSummary();
        return previous;
    }

    std::optional<int> Cell(eCellType row) const { return column.Item(row).CurrentValue(); }

    // Does not recalculate, so a test that looks at sums after loading has to call
    // CalculateUpperSummary itself.
    void Load(const QByteArray& bytes) {
        Files().Write(file, bytes);
        column.LoadColumn();
    }

    // The name must match the slot number given to the column below, or Load would write a file
    // that the column never reads.
    const QString file = "singleplayer2.dat";
    InMemory_Column column{2};
};

// Par is three of each face. Ones 3 is level, Twos 4 is two short of 6, and Threes 12 is three
// over 9, which leaves 0 - 2 + 3 = 1 and a sum of 19.
TEST_F(ScoreColumn, TheUpperSumTellsItsDistanceToPar) {
    Enter(Ones, 3);
    EXPECT_EQ(column.Item(UpperSummary).ValueIndicator(), Normal);
    Enter(Twos, 4);
    EXPECT_EQ(column.Item(UpperSummary).ValueIndicator(), BelowBonus);
    Enter(Threes, 12);
    EXPECT_EQ(column.Item(UpperSummary).ValueIndicator(), AboveBonus);
    EXPECT_EQ(Cell(UpperSummary), 19);
    EXPECT_EQ(column.GetDiff(), 1);
}

// 30 + 25 + 8 reaches the limit of 63 exactly and wins 50. Lowering Fourths to 4 gives 59, and the
// bonus opens again because three rows are still free; once they hold 0 nothing can close the gap,
// so it becomes 0 instead of empty.
TEST_F(ScoreColumn, TheBonusIsOpenUntilItIsWonOrLost) {
    Enter(Sixes, 30);
    Enter(Fifths, 25);
    EXPECT_EQ(Cell(Bonus), std::nullopt);
    Enter(Fourths, 8);
    EXPECT_EQ(column.Sum(), 63 + 50);
    EXPECT_EQ(Enter(Fourths, 4), 8);
    EXPECT_EQ(Cell(Bonus), std::nullopt);
    for (const eCellType row : {Ones, Twos, Threes})
        Enter(row, 0);
    EXPECT_EQ(Cell(Bonus), 0);
}

// Villa is no row of Yatzy, so its 33 is not kept, and the 1 in Crazy stays out of the sum: 12 +
// 20 = 32. Yahtzee has no Pair, which leaves the 20 in Chance as the one entry.
TEST_F(ScoreColumn, OnlyTheRowsOfTheGameBeingPlayedCount) {
    Enter(Pair, 12);
    Enter(Chance, 20);
    Enter(Villa, 33);
    Enter(Crazy, 1);
    EXPECT_EQ(column.Sum(), 32);
    EXPECT_EQ(Cell(Villa), std::nullopt);

    settings->SetGameType(eGameType::Yahtzee);
    column.CalculateUpperSummary();
    EXPECT_EQ(column.Sum(), 20);
    EXPECT_EQ(column.NumberOfRegisteredItems(), 1);
}

// A 0 counts as an entry. The column is cleared after each change of type so that no entry from
// the previous family is counted.
TEST_F(ScoreColumn, IsFinishedAfterAsManyEntriesAsItsFamilyHasRows) {
    for (const auto& [type, rows] :
         {std::pair{eGameType::Yatzy, 15}, {eGameType::YahtzeeSheet, 13}, {eGameType::Maxi, 20}}) {
        settings->SetGameType(type);
        column.ClearColumn();
        for (const Row& row : Rows) {
            if (!row.IsRegistrable() || !row.InGameType(type))
                continue;
            EXPECT_FALSE(column.ColumnFinished());
            Enter(row.CellType, 0);
        }
        EXPECT_TRUE(column.ColumnFinished());
        EXPECT_EQ(column.NumberOfRegisteredItems(), rows);
    }
}

// Scoring 0 keeps the mark, as the cell is still filled; only taking out the last entry drops it.
TEST_F(ScoreColumn, TheLeaderMarkLastsUntilTheColumnIsEmpty) {
    Enter(Chance, 20);
    column.SetIsLeader(true);
    Enter(Chance, 0);
    EXPECT_TRUE(column.IsLeader());
    Enter(Chance, std::nullopt);
    EXPECT_FALSE(column.IsLeader());
    EXPECT_EQ(Cell(TotalSummary), std::nullopt);
}

TEST_F(ScoreColumn, OnlyRealChangesAskForASave) {
    // Reads the mark and clears it, so each check sees only the changes made since the previous
    // one.
    const auto takeMark = [&] {
        const bool dirty = column.ShouldBeSavedToDisk();
        column.ResetAllDiskDSaveFlags();
        return dirty;
    };
    Enter(Ones, 3);
    EXPECT_TRUE(takeMark());
    column.SetName("");
    EXPECT_TRUE(takeMark());
    column.SetIsAI(true);
    EXPECT_TRUE(takeMark());
    // The count stops at 0, and such a call leaves nothing to save. Entering the same 3 again
    // redraws the page without asking for a save, and the leader mark does not ask for one either,
    // so SaveIfDirty writes no file.
    EXPECT_EQ(column.DecreaseSavedThrows(), 0);
    game->PageChanged = false;
    column.SetValue(Ones, 3, Normal);
    EXPECT_TRUE(game->PageChanged);
    column.SetIsLeader(true);
    column.SaveIfDirty();
    EXPECT_FALSE(Files().Exists(file));

    EXPECT_EQ(column.IncreaseSavedThrows(), 1);
    // A failed write must leave the mark standing, or the change would be lost without another
    // attempt.
    FailWrites();
    EXPECT_THROW(column.SaveIfDirty(), FileError);
    EXPECT_TRUE(takeMark());
}

TEST_F(ScoreColumn, ALoadedFileIsCalculatedAndWrittenBackUnchanged) {
    settings->SetGameType(eGameType::Maxi);
    Load(Sample("column.dat"));
    EXPECT_EQ(column.Name(), QString("Åsa Ødegård"));
    EXPECT_EQ(column.SavedThrows(), 2);
    column.CalculateUpperSummary();
    // With the old file gone, the comparison can only succeed on a file that SaveIfDirty has
    // written anew.
    Files().Delete(file);
    column.SaveIfDirty();
    EXPECT_EQ(Files().Load<OnDisk_Column>(file), nrbf::Read<OnDisk_Column>(Sample("column.dat")));
}

TEST_F(ScoreColumn, TheOlderLayoutIsMergedAndRewritten) {
    for (const auto& [type, triplet] :
         {std::pair{eGameType::Yatzy, 12}, {eGameType::Yahtzee, 9}, {eGameType::Maxi, 12}}) {
        settings->SetGameType(type);
        // A leftover that loading must remove: the older file has no Villa value to replace it, so
        // 33 would show up if cells were merged into the old column.
        Enter(Villa, 33);
        Load(Sample("column-older-layout.dat"));
        EXPECT_EQ(Cell(Triplet), triplet);
        EXPECT_EQ(Cell(SmallStrike), 15);
        EXPECT_EQ(Cell(FullHouse), 25);
        EXPECT_EQ(Cell(Villa), std::nullopt);
        EXPECT_EQ(column.Name(), QString("Björn"));
        // No save is called here, so LoadColumn itself must have rewritten the file.
        EXPECT_EQ(Files().Load<OnDisk_Column>(file), column.GetOnDiskColumn());
    }
}

TEST_F(ScoreColumn, ASlotWithoutAReadableFileIsEmpty) {
    // The missing file comes first, while no set-aside file exists yet. The damaged one is a whole
    // sheet in a column's place, and it is kept under a new name.
    for (const bool damaged : {false, true}) {
        Load(Sample("column.dat"));
        column.SetIsAI(true);
        Files().Delete(file);
        if (damaged)
            Files().Write(file, Sample("sheet.dat"));
        column.LoadColumn();
        EXPECT_EQ(column.GetOnDiskColumn(), InMemory_Column(2).GetOnDiskColumn());
        EXPECT_EQ(Files().Exists(file + ".damaged"), damaged);
    }
}

TEST_F(ScoreColumn, NonsenseInAFileCannotOverflowTheSums) {
    OnDisk_Column stored = column.GetOnDiskColumn();
    for (OnDisk_Item& item : stored.Items) {
        item.CurrentValue = INT_MAX;
        item.Diff = INT_MAX;
        item.ValueIndicator = static_cast<eValueIndicator>(77);
    }
    Load(nrbf::Write(stored));
    column.CalculateUpperSummary();
    // Each of the 15 Yatzy rows is cut to 99,999, so the sum is 1,499,985 plus the bonus of 50.
    // Adding up the stored INT_MAX values would overflow an int.
    EXPECT_EQ(column.Sum(), 15 * 99'999 + 50);
    EXPECT_EQ(column.IncreaseSavedThrows(), 999);
    EXPECT_EQ(column.Item(Ones).ValueIndicator(), Normal);
}

}  // namespace
