/*
 * Covers what the games have in common: choosing the rule set, handling unusual requests, and the
 * list, counting and text helpers that the decisions rest on.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "ai/library/Extensions.h"
#include "ai/library/Situation.h"

using testing::ElementsAre;
using testing::IsEmpty;

// The row tells the rule sets apart: Yahtzee would put this run in largeStraight. With both flags
// set, Yatzy wins.
TEST(DecisionLibrary, PlaysTheFirstRuleSetNamedAndNothingWithoutOne) {
    ExpectDecisions({
        {InYatzy(1, {1, 2, 3, 4, 5}).With(&Bridge::IsYahtzee, true), Registers(smallStraight, 15)},
        {InYatzy(1, {1, 2, 3, 4, 5}).With(&Bridge::IsYatzy, false), Keeps({}, None)},
    });
}

TEST(DecisionLibrary, RollsEverythingAgainWhenNoDieCouldBeRead) {
    ExpectDecisions({
        {InYatzy(1, {}).UpperFilled(), Keeps({}, None)},
        {InYahtzee(1, {}).UpperFilled(), Keeps({}, None)},
        {InMaxi(1, {}), Keeps({}, None)},
    });
}

// Dice are removed one for one, so keeping 2 to 6 still leaves the second 6 to roll.
TEST(DecisionLibrary, ListsTheDiceToRollAgain) {
    const auto notKept = [](const Situation& given) { return AI::EvaluateThrow(given.Request()).NotKeptDice; };
    EXPECT_THAT(notKept(InMaxi(1, {6, 2, 3, 4, 5, 6})), ElementsAre(6));
    EXPECT_THAT(notKept(InYahtzee(1, {6, 2, 6, 5, 6}).Filled({sixes, fourOfAKind, yatzy})), ElementsAre(2));
}

// Dice are set directly here, without the CountDice call that Situation makes.
TEST(DecisionLibrary, CountsTheDiceOfARequestThatComesUncounted) {
    Bridge request = NewYatzyGame();
    request.Dice = {4, 4, 4, 4, 4};
    EXPECT_EQ(AI::EvaluateThrow(request).ResultType, yatzy);
}

// Each listed face removes one die, and the rest keep their order: taking 3 and 6 from 3, 5, 3, 6
// leaves 5, 3. Faces that are not there are ignored. A negative count throws before the list
// changes.
TEST(DecisionRecords, TreatListsOfFacesAsMultisets) {
    EXPECT_THAT(Extensions::ExceptItems({3, 5, 3, 6}, {3, 6}), ElementsAre(5, 3));
    EXPECT_THAT(Extensions::ExceptItems({3}, {3, 3, 4}), IsEmpty());

    std::vector<int> dice = {1};
    Extensions::AddItems(dice, 4, 2);
    EXPECT_THROW(Extensions::AddItems(dice, 5, -1), std::invalid_argument);
    EXPECT_THAT(dice, ElementsAre(1, 4, 4));
}

// Situation has already counted once, so a second count that did not reset would show doubled
// numbers. The 7 is left out.
TEST(DecisionRecords, CountOnlyRealFacesAndStartAfresh) {
    Bridge request = InYatzy(1, {2, 7, 5, 6, 6}).Request();
    request.CountDice();
    EXPECT_THAT(request.CountedDice, ElementsAre(0, 1, 0, 0, 1, 2));
    EXPECT_EQ(request.CountedDiceIndexed.back().ToString(), "6:2");
}

TEST(DecisionRecords, PrintAsTheLogShowsThem) {
    AIResult result;
    result.KeepTheseDice = {3, 3, 3};
    result.ResultType = threeOfAKind;
    EXPECT_EQ(result.ToString(), "Register[False], ResultType[Tretal], DiceSum[0], Keep[[3,3,3]], Rule[]");

    result = AI::EvaluateThrow(InMaxi(1, {1, 2, 3, 4, 5, 6}).Request());
    // A row number without a name is printed as the number.
    result.ResultType = 25;
    EXPECT_EQ(result.ToString(), "Register[True], ResultType[25], DiceSum[21], Keep[], Rule[FY1.0]");

    EXPECT_EQ(NewYatzyGame().ScoreItems[fullHouse].ToString(), "Kåk:-1:[]:0");
}
