/*
 * Checks how saved dice line up: sorted by face, without gaps, and back to their place when
 * released. The fixture is itself a Table, so a test presses buttons, taps dice and runs frames
 * directly on it. A typical test lays known faces, moves dice, and then reads the row through
 * Saved(), which first waits for rest. The last test needs no board and asks BoardLayout directly
 * for a free spot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <map>

#include "dice/Table.h"

using testing::ElementsAre;

namespace {

class SaveArea : public testing::Test, public Table {
protected:
    /// After a first roll, lays the dice out with the given faces.
    void Lay(const std::vector<int>& faces) {
        // The throw comes first because a die answers taps only within a round, and its random
        // faces are then overwritten.
        Throw();
        for (int idx = 0; const int face : faces) {
            Die(idx).Place({BoardLayout::BasePosition(idx, false), DieSides::GetRotationForNumber(face)});
            ++idx;
        }
    }

    /// The indices of the saved dice by slot, checking that each lies in its slot and that there is no gap.
    std::vector<int> Saved() {
        Rest();
        // A multimap keeps two dice that claim one slot, so slots 0, 1, 1 fail at the third die,
        // where 2 is expected.
        std::multimap<int, int> bySlot;
        for (int idx = 0; idx < std::ssize(board->PhysicsDice); ++idx) {
            if (Die(idx).IsSaved)
                bySlot.emplace(Die(idx).SaveSlot, idx);
        }
        std::vector<int> saved;
        for (const auto& [slot, idx] : bySlot) {
            EXPECT_EQ(slot, std::ssize(saved));
            EXPECT_EQ(Die(idx).GetPose().position, board->SavePositions().at(slot));
            saved.push_back(idx);
        }
        return saved;
    }
};

// Dice 1 and 3 both show 1 and keep their index order, then come 2, 3 and 5. Faces() goes on
// listing by die, not by slot.
TEST_F(SaveArea, SortsDiceThatAreSentTogetherWithEqualFacesInOrderOfComing) {
    Lay({3, 1, 5, 1, 2});
    board->Button_Take_Pressed();
    EXPECT_THAT(Saved(), ElementsAre(1, 3, 4, 0, 2));
    EXPECT_THAT(board->Faces(), ElementsAre(3, 1, 5, 1, 2));
}

TEST_F(SaveArea, ClosesTheGapOfADieThatReturnsToWhereItLay) {
    Lay({4, 2, 4, 6, 1});
    for (const int idx : {0, 1, 2, 3}) {
        Tap(idx);
        Rest();
    }
    EXPECT_THAT(Saved(), ElementsAre(1, 0, 2, 3));

    QSignalSpy compacted(board, &GameController_DiceThrower::CompactFinishedEvent);
    Tap(0);
    EXPECT_THAT(Saved(), ElementsAre(1, 2, 3));
    EXPECT_EQ(compacted.count(), 2);
    EXPECT_EQ(Die(0).GetPose().position, BoardLayout::BasePosition(0, false));
    EXPECT_TRUE(Die(0).IsAtRest());
}

TEST_F(SaveArea, StaysSortedUnderAFlurryOfTaps) {
    Lay({3, 1, 5, 1, 2});
    Random fingers(5);
    for (int flurry = 0; flurry < 40; ++flurry) {
        for (int tap = 0; tap < 6; ++tap) {
            Tap(fingers.Range(0, 5));
            // Waits of at most 0.2 seconds let taps fall on dice that are still travelling.
            Wait(fingers.Range(0.0f, 0.2f));
        }
        EXPECT_TRUE(std::ranges::is_sorted(Saved(), {}, [&](int idx) { return Die(idx).Value(); }));
        ASSERT_THAT(board->Faces(), ElementsAre(3, 1, 5, 1, 2));
    }
}

// Before the first throw all five dice lie saved and a tap releases none. During a roll a tap on a
// saved die is likewise passed over.
TEST_F(SaveArea, KeepsItsDiceOutsideARoundAndDuringARoll) {
    Tap(0);
    EXPECT_EQ(Saved().size(), 5);
    Throw();
    Tap(0);
    Rest();
    const int face = Die(0).Value();
    board->Button_Roll_Pressed();
    Tap(0);
    EXPECT_THAT(Saved(), ElementsAre(0));
    EXPECT_EQ(Die(0).Value(), face);
}

TEST_F(SaveArea, FollowsTheStripWithDiceThatAreStillOnTheirWay) {
    Lay({1, 2, 3, 4, 5});
    Tap(0);
    Rest();
    Tap(1);
    // One frame sets die 1 moving without letting it arrive, so the strip moves away under its
    // target.
    Frame();
    board->SetStrip({.isLandscape = true, .line = -15});
    EXPECT_THAT(Saved(), ElementsAre(0, 1));
    EXPECT_EQ(Die(1).GetPose().position, QVector3D(-15, FloorLevel, -3));
}

TEST_F(SaveArea, GainsAndLosesTheSixthDieWithTheGameType) {
    settings->SetGameType(eGameType::Maxi);
    board->DiceConfigurationChanged();
    EXPECT_THAT(board->Faces(), ElementsAre(1, 2, 3, 4, 5, 6));

    Throw();
    // Showing 1, the sixth die sorts behind no die but others with a 1, so its removal usually
    // leaves a gap inside the row for Saved() to find.
    Die(5).Place({Die(5).GetPose().position, DieSides::GetRotationForNumber(1)});
    board->Button_Take_Pressed();
    Rest();
    settings->SetGameType(eGameType::Yahtzee);
    board->DiceConfigurationChanged();
    EXPECT_EQ(Saved().size(), 5);
}

TEST(FreeSpot, IsSoughtTowardsTheMiddleAndNeverBeyondAWall) {
    const auto at = [](float x) { return Pose{{x, FloorLevel, 0}, {}}; };
    // A die needs 3 half edges, 2.23, between its centre and a neighbour's.
    EXPECT_EQ(BoardLayout::FreeSpot(at(-4), std::vector{at(0)}).x(), -4);
    // At -2 the neighbour would be 2 away, less than 2.23, while -1 leaves 3.
    EXPECT_EQ(BoardLayout::FreeSpot(at(-4), std::vector{at(-4)}).x(), -1);
    EXPECT_EQ(BoardLayout::FreeSpot(at(4), std::vector{at(3.5f)}).x(), 1);

    // The neighbours are 3 and 3.5 apart, and a die between two of them needs 4.46, so the spot
    // has to leave their line.
    const QVector3D spot = BoardLayout::FreeSpot(at(-1), std::vector{at(0), at(3), at(6.5f)});
    EXPECT_TRUE(RollBox::Contains(spot));
    EXPECT_GT(std::abs(spot.z()), 2.3f);
}

}  // namespace
