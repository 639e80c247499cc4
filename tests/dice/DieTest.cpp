/*
 * Tests single dice without a round around them: how a face is read from a rotation, how a launch
 * turns and speeds a die, how dice that get stuck are freed, and how skins are stepped through.
 * The Unsticking tests place bodies by hand in a world of their own and advance its time in exact
 * portions, so what they expect depends on the order and the sum of those steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "dice/Table.h"

using testing::ElementsAre;

namespace {

TEST(Faces, AreReadExactlyUpToATiltOfAlmostSixDegrees) {
    for (int face = 1; face <= 6; ++face) {
        for (const float tilt : {0.0f, 5.0f, 6.0f, 40.0f}) {
            // The tilt is applied after the die has been turned to its face, about a diagonal in
            // the plane of the floor. Of the four tilts, 0 and 5 pass as exact and 6 and 40 do
            // not, but the closest face stays the same even at 40.
            const auto match = DieSides::GetDieSideMatchInfo(QQuaternion::fromAxisAndAngle({1, 0, 1}, tilt) *
                                                             DieSides::GetRotationForNumber(face));
            EXPECT_EQ(match.closestMatch.value, face);
            EXPECT_EQ(match.isExactMatch, tilt < 5.7f);
        }
    }
}

TEST(Launch, TurnsTheDieByAnyOfTwentyFourDifferentSymmetries) {
    Table table;
    PhysicsWorld world;
    // Six faces on top with four possible fronts each make the 24 pairs. The set drops repeats,
    // and 300 launches are plenty to meet them all.
    std::set<std::pair<int, int>> topAndFront;
    for (int launch = 0; launch < 300; ++launch) {
        MyPhysicsDie die(world, "Die 0", {{0, FloorLevel, 0}, {}}, nullptr);
        die.Roll();
        const auto top = DieSides::GetDieSideMatchInfo(die.GetPose().rotation);
        // A quarter turn brings another side to the top, where the same function can read it.
        const auto front =
            DieSides::GetDieSideMatchInfo(QQuaternion::fromEulerAngles(90, 0, 0) * die.GetPose().rotation);
        // Read right after the roll, before the world has moved, so the die must still stand in
        // whole quarter turns.
        ASSERT_TRUE(top.isExactMatch && front.isExactMatch);
        topAndFront.emplace(top.closestMatch.value, front.closestMatch.value);
    }
    EXPECT_EQ(topAndFront.size(), 24);
}

TEST(Launch, GrowsWithTheDiceSpeed) {
    const auto bounds = [](float speed) {
        const auto [a, b, c, d] = LaunchSpeeds::For(speed);
        return std::array{a, b, c, d};
    };
    EXPECT_THAT(bounds(50), ElementsAre(35, 45, 4, 6));
    // Halfway between the speeds 50 and 100 each bound is halfway too: 9 between 4 and 14, 16
    // between 6 and 26.
    EXPECT_THAT(bounds(75), ElementsAre(40, 50, 9, 16));
    EXPECT_THAT(bounds(100), ElementsAre(45, 55, 14, 26));
}

/// Dice that are put down by hand in a box of their own.
class Unsticking : public testing::Test, public Table {
protected:
    Unsticking() {
        world.SetGravity({0, -75, 0});
        // Logged counts lines of the log, so logging has to be on.
        Log::SetEnabled(true);
    }

    // The dice are kept in a std::list, so a reference returned here stays valid when more dice
    // are put down.
    MyPhysicsDie& Put(QVector3D position, QQuaternion rotation = {}) {
        MyPhysicsDie& die = dice.emplace_back(world, Format("Die {0}", dice.size()), Pose{position, rotation}, nullptr);
        die.SetPlayBehavior();
        return die;
    }

    void ExpectAllToEndFlatOnTheFloor() {
        world.Advance(30);
        for (const MyPhysicsDie& die : dice) {
            EXPECT_FALSE(die.IsRolling());
            EXPECT_NEAR(die.GetPose().position.y(), FloorLevel, 0.02);
            EXPECT_TRUE(DieSides::GetDieSideMatchInfo(die.GetPose().rotation).isExactMatch);
        }
    }

    qsizetype Logged(const QString& word) const { return lines.filter(word).size(); }

    // Declared before the box and the dice, which use it, and so destroyed after them.
    PhysicsWorld world;
    RollBox box{world};
    std::list<MyPhysicsDie> dice;
};

TEST_F(Unsticking, ADieThatLiesFlatOnAnotherIsNudgedOff) {
    Put({0, FloorLevel, 0});
    // A lying die has its centre at FloorLevel, half an edge up, so three times that is exactly on
    // top of the first.
    Put({0, 3 * FloorLevel, 0});
    ExpectAllToEndFlatOnTheFloor();
    EXPECT_GE(Logged("IsSleeping"), 1);
}

TEST_F(Unsticking, ADieThatLeansOnAnotherEndsFlat) {
    Put({0, FloorLevel, 0});
    Put({1.76f, 1.02f, 0}, QQuaternion::fromEulerAngles(0, 0, 30));
    ExpectAllToEndFlatOnTheFloor();
}

TEST_F(Unsticking, ADieThatNeverRestsIsKickedOffAnEdgeEachSecondAndNudgedAfterFive) {
    // Without gravity, the speed measured below can only come from the kicks.
    world.SetGravity({});
    RigidBody body(world, {{{0, 1.05f, 0}, {}}, {0.1f, 0.1f, 0.1f}}, 1, {});
    PhysicsDie die(world, body);
    body.onStep = [&] {
        // Woken in each step, the body never falls asleep and so never counts as resting.
        body.WakeUp();
        die.FixedUpdate();
    };
    body.SetKinematic(false);
    die.Settle();

    // The steps add up to 0.95, 1.05, 4.95 and 5.05 seconds, which is just before and just after
    // the first kick and the timeout.
    world.Advance(0.95);
    EXPECT_EQ(body.Velocity().length(), 0);
    world.Advance(0.1);
    EXPECT_NEAR(body.Velocity().length(), 2, 1e-3);
    world.Advance(3.9);
    EXPECT_EQ(Logged("timeout"), 0);
    world.Advance(0.1);
    EXPECT_EQ(Logged("timeout"), 1);
}

TEST_F(Unsticking, ARestingDieThatIsKnockedRollsAgain) {
    const MyPhysicsDie& resting = Put({0, FloorLevel, 0});
    EXPECT_FALSE(resting.IsRolling());
    Put({1, 6, 0}, QQuaternion::fromEulerAngles(20, 0, 30));
    // At a gravity of 75 a fall of 5 takes about 0.37 seconds, so the upper die has struck by now.
    world.Advance(0.5);
    EXPECT_TRUE(resting.IsRolling());
    ExpectAllToEndFlatOnTheFloor();
}

TEST_F(Unsticking, ACrawlAlongAWallEarnsSlidesThenGrowingPushesThenBursts) {
    world.SetGravity({});
    const Pose start{{0, 0.7f, 0}, {}};
    RigidBody wall(world, {}, 0, {});
    wall.name = "Right";
    wall.tag = WallTag;
    RigidBody body(world, {start, {0.1f, 0.1f, 0.1f}}, 1, {});
    MyPhysicsDieAvoider avoider(world, body);
    body.onStep = [&] { avoider.FixedUpdate(); };
    // Puts the body back to the start and reports one contact with the wall by hand. The time that
    // passes afterwards is the gap before the next contact, which the avoider's answers depend on.
    const auto crawl = [&](double seconds = 0.25) {
        body.SetKinematic(true);
        body.SetPose(start);
        body.SetKinematic(false);
        body.WakeUp();
        avoider.HandleCollision({&wall, {0.5f, 0.7f, 0}, {-1, 0, 0}, {0.1f, 0, 0}});
        world.Advance(seconds);
    };

    crawl();
    EXPECT_EQ(body.Position(), start.position) << "the first contact is only noted";
    for (int slide = 0; slide < 3; ++slide) {
        crawl();
        // The contact normal points to negative x, so slides and pushes lead that way, off the
        // wall.
        EXPECT_NEAR(body.Position().x(), -0.3, 1e-3);
    }
    for (const int speed : {8, 10, 12, 14, 16, 18, 20}) {
        crawl();
        EXPECT_NEAR(body.Velocity().x(), -speed, 1e-3);
    }
    // One noted contact, three slides and seven pushes went before, so the twelfth contact is the
    // one that brings the burst.
    crawl(0.05);
    EXPECT_NEAR(body.Velocity().x(), -0.1, 1e-3);
    crawl(1.1);
    EXPECT_EQ(body.Velocity().x(), 0) << "too soon after the burst";
    crawl();
    EXPECT_NEAR(body.Position().x(), -0.3, 1e-3) << "a pause starts it afresh";
}

TEST(DiceSkins, StepRoundTheListAndFallBackToTheFirst) {
    Table table;
    const auto& sets = table.skins->dieSet;
    table.settings->SetDiceSkin("no such skin");
    table.skins->ChangeDiceSkin();
    EXPECT_EQ(table.skins->Applied().Name, "D6RPips_ChromeMatteWhiteMaterial");
    // From the first skin the step back wraps round to the last. Of the two steps forward, one
    // wraps to the first again and the other reaches index 1.
    table.skins->SetPreviousDiceSkin();
    EXPECT_EQ(table.settings->DiceSkin(), sets.back().Name);
    EXPECT_NE(table.skins->Applied().MaterialOf(0), table.skins->Applied().MaterialOf(5));
    table.skins->SetNextDiceSkin();
    table.skins->SetNextDiceSkin();
    EXPECT_EQ(table.skins->Applied().Name, sets[1].Name);
}

}  // namespace
