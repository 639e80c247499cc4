/*
 * Checks a dice board that is shared between devices, once as the host that rolls and once as a
 * joined device that follows. Table plays the network: its role decides how the board behaves, and
 * its router hands the board's calls straight back to it. Tests change the role in mid-game to
 * show that a device can play on alone after the link ends. Dice states come from a recorded
 * sample, which is also spoiled on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "dice/Table.h"
#include "platform/nrbf/Nrbf.h"

using enum RollState::eState;
using enum Table::eRole;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray SampleState() {
    return DataFolder(VELMORRIN_SAMPLES).Read("dice-state.bin");
}

struct JoinedTable : Table {
    // A joined board makes no dice of its own, so the five are announced by id as a host would do
    // it.
    JoinedTable() : Table(1, eGameType::Yatzy, Joined) {
        EXPECT_THAT(board->PhysicsDice, IsEmpty());
        for (quint32 id = 11; id <= 15; ++id)
            board->AddSpawnedDie(id);
    }
};

TEST(AHost, RollsOnlyWhenToldAndPausesBeforeTheEndWithoutHoldingUpFrames) {
    Table host(1, eGameType::Yatzy, Host);
    // On a host the press only gathers the dice in the play area. They roll at the separate call
    // to Roll().
    host.Throw();
    EXPECT_EQ(host.State(), Button_Roll_Pressed_AllDiceInPlayArea);
    EXPECT_EQ(host.syncReports, 1);
    host.Tap(0);
    EXPECT_FALSE(host.Die(0).IsTravelling()) << "it shows a face that nobody threw";

    host.board->Roll();
    ASSERT_TRUE(host.WaitUntil([&] { return !host.board->AnyPhysDiesMoving(); }));
    // The dice lie still, yet the roll must be open after 0.05 seconds and closed after 0.15, with
    // frames running on meanwhile.
    host.Wait(0.05);
    EXPECT_EQ(host.State(), Rolling);
    host.Wait(0.1);
    EXPECT_EQ(host.State(), WaitingForNextRoll);
    EXPECT_EQ(host.board->rollState.NumberOfRollsMade, 1);
}

TEST(AHost, KeepsItsSpawnedDiceInStepWithTheBoard) {
    Table host(1, eGameType::Maxi, Host);
    // Ids count up from 11 and are not used twice: after 11 to 16, a new set of five starts at 17
    // although 16 is already gone.
    EXPECT_THAT(host.spawned, ElementsAre(11, 12, 13, 14, 15, 16));
    host.settings->SetGameType(eGameType::Yatzy);
    host.board->DiceConfigurationChanged();
    EXPECT_THAT(host.spawned, ElementsAre(11, 12, 13, 14, 15));
    host.board->InitDiceThrower();
    EXPECT_THAT(host.spawned, ElementsAre(17, 18, 19, 20, 21));
    host.settings->SetInAppDicePlay(false);
    host.board->DiceConfigurationChanged();
    EXPECT_THAT(host.spawned, IsEmpty());
}

TEST(AHost, ThatStopsPlaysTheRoundOnWithTheDiceAsTheyLay) {
    for (const bool inMidRoll : {false, true}) {
        Table host(1, eGameType::Yatzy, Host);
        host.board->Button_Roll_PressedFromNetwork("Tablet", false);
        host.Rest();
        host.board->Roll();
        host.Rest();
        host.board->MoveDieToSaveAreaFromNetwork(3, false);
        if (inMidRoll) {
            host.board->Button_Roll_PressedFromNetwork("Tablet", false);
            host.Wait(0.3);
        }
        const std::vector<int> faces = host.board->Faces();

        // The state is saved while the device still hosts and before ClearDice() removes the dice
        // that it describes. PrepareDice() then runs in the new role.
        host.board->SaveDiceState();
        host.role = Alone;
        host.board->ClearDice();
        host.board->PrepareDice();
        ASSERT_TRUE(host.Rest());
        // Cut off in mid-roll, the loose dice may show other faces. Die 3 is saved and must keep
        // its face in both cases.
        EXPECT_TRUE(inMidRoll || host.board->Faces() == faces);
        EXPECT_TRUE(host.board->Controls().Throw.interactable);
        ASSERT_TRUE(host.Throw());
        EXPECT_TRUE(host.Die(3).IsSaved);
        EXPECT_EQ(host.Die(3).Value(), faces[3]);
    }
}

TEST(AJoinedDevice, TakesTheHostsDiceAndOnlyFollowsThem) {
    JoinedTable joined;
    joined.board->SetDiceState(SampleState());
    EXPECT_EQ(joined.Die(1).GetPose(), Pose(joined.board->SavePositions()[1], {0.5f, 0.5f, -0.5f, 0.5f}));
    EXPECT_EQ(joined.Die(2).PlayPosition, QVector3D(-0.5f, 0.5f, 0.5f));

    // A height of 5 is well above the floor, so a die that fell or settled by itself would give
    // itself away.
    const Pose inTheAir{{1, 5, 1}, {}};
    joined.board->SetRollState(Rolling, 1);
    // Die 1 is saved and ignores the pose, while die 2 is in play and takes it.
    joined.Die(1).Follow(inTheAir);
    joined.Die(2).Follow(inTheAir);
    EXPECT_FALSE(joined.Die(2).IsAtRest());
    // Even ten seconds do not end the roll here. That takes EndRollFromNetwork().
    joined.Wait(10);
    EXPECT_NE(joined.Die(1).GetPose(), inTheAir);
    EXPECT_EQ(joined.Die(2).GetPose(), inTheAir);
    EXPECT_EQ(joined.State(), Rolling);

    joined.board->EndRollFromNetwork();
    joined.Tap(2);
    EXPECT_FALSE(joined.Die(2).IsTravelling()) << "the round is another device's";
    EXPECT_FALSE(joined.board->Controls().Throw.interactable);

    // The role changes first, since the router's answers about host and client are read from it.
    joined.role = Alone;
    joined.board->RestoreLocalDice();
    EXPECT_TRUE(joined.board->Controls().Throw.interactable);
    EXPECT_TRUE(joined.Throw());
}

// Three rolls and two saved throws make five. The fourth ends with one throw left, so another roll
// may follow, and the fifth is the last.
TEST(AJoinedDevice, ThatComesInMidRoundKnowsWhichRollIsTheLast) {
    JoinedTable joined;
    joined.board->SetDiceState(SampleState());
    joined.settings->SetAllowSavedThrows(true);
    joined.savedThrows = 1;  // of two: the fourth roll is under way
    joined.board->JoinRound({.NumberOfRollsMade = 3, .EState = Rolling});
    joined.board->EndRollFromNetwork();
    EXPECT_EQ(joined.State(), WaitingForNextRoll);
    joined.board->Button_Roll_PressedFromNetwork("Host", false);
    joined.board->EndRollFromNetwork();
    EXPECT_EQ(joined.State(), AllRollsMade_WaitingForAllDiceAtSave);
}

TEST(AJoinedDevice, RefusesDiceThatNoBoardCanHold) {
    JoinedTable joined;
    // Six dice fill slots 0 to 5, so 6 and -1 lie just outside. NaN needs its own case because it
    // compares false with any bound and so slips through a plain check for too large or too small.
    const std::function<void(DiceState&)> faults[] = {
        [](DiceState& die) { die.SaveSlot = 6; },
        [](DiceState& die) { die.SaveSlot = -1; },
        [](DiceState& die) { die.PlayPosition.x = 1000; },
        [](DiceState& die) { die.PlayRotation = {}; },
        [](DiceState& die) { die.SaveRotation.w = std::numeric_limits<float>::quiet_NaN(); },
    };
    for (const auto& fault : faults) {
        // Read anew for each fault, so that a refusal has one cause only.
        auto dice = DiceState::Read(SampleState());
        fault(dice.front());
        EXPECT_ANY_THROW(joined.board->SetDiceState(nrbf::Write(dice)));
    }
    // The sixth die still fits on the board, the seventh does not.
    joined.board->AddSpawnedDie(16);
    EXPECT_ANY_THROW(joined.board->AddSpawnedDie(17));
    // Indices outside 0 to 5 are passed over without an exception, unlike a bad state, and no die
    // moves.
    joined.board->MoveDieToSaveAreaFromNetwork(-1, false);
    joined.board->MoveDieToPlayArea(6, false, true, true);
    EXPECT_TRUE(joined.board->AllPhysDieSaved());
}

}  // namespace
