/*
 * Checks the bonus estimates through the status lines that EvaluateThrow prints, since they are
 * not part of the decision compared elsewhere.
 */
#include <gmock/gmock.h>

#include "ai/library/Situation.h"

using testing::HasSubstr;

namespace {

// The situation is taken by value because With changes it. Capturing must start before the
// evaluation, or its lines would go to the real output.
std::string StatusLines(Situation given, bool showStatus = true) {
    testing::internal::CaptureStdout();
    AI::EvaluateThrow(given.With(&Bridge::ShowStatus, showStatus).Request());
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(BonusOutlook, IsPrintedRowByRowOnRequestOnly) {
    const Situation given = InMaxi(3, {6, 6, 6, 6, 1, 2}).Filled({threes, fours});
    // The filled threes and fours print no line. Damage is the distance from par, which is four of
    // a face here: one 1 gives 4 - 1 = 3, and four sixes give 24 - 24 = 0.
    EXPECT_EQ(StatusLines(given),
              "GetBonusInfo Dice(0), Value(1), Damage(3), Diff(-3), HasRequiredCount(False), Level(IfOneOtherPlus)\n"
              "GetBonusInfo Dice(1), Value(2), Damage(6), Diff(0), HasRequiredCount(False), Level(IfOthersMax)\n"
              "GetBonusInfo Dice(4), Value(0), Damage(20), Diff(0), HasRequiredCount(False), Level(NotPossible)\n"
              "GetBonusInfo Dice(5), Value(24), Damage(0), Diff(0), HasRequiredCount(True), Level(IfOthersEquals)\n");
    EXPECT_EQ(StatusLines(given, false), "");
}

TEST(BonusOutlook, CountsOnOneExtraDieOnlyWhileEnoughRowsCanSupplyIt) {
    const auto threesAre = [](const char* level) {
        return HasSubstr(std::string("Dice(2), Value(6), Damage(3), ") + level);
    };
    // Two threes are 3 short of the par of 9. Filling fours at par adds no surplus but leaves one
    // row fewer to make up the gap, and Diff changes from -3 to 0.
    EXPECT_THAT(StatusLines(InYahtzee(3, {3, 3, 1, 2, 6}).Filled({ones, twos})), threesAre("Diff(-3)"));
    EXPECT_THAT(StatusLines(InYahtzee(3, {3, 3, 1, 2, 6}).Filled({ones, twos, fours})), threesAre("Diff(0)"));

    // In Maxi Yatzy a single such row will do once fewer than three lower rows are free.
    const std::vector dice = {3, 3, 3, 1, 1, 2};
    EXPECT_THAT(StatusLines(InMaxi(3, dice).OnlyFree({threes, sixes, yatzy, villa})), HasSubstr("IfOneOtherPlus"));
    EXPECT_THAT(StatusLines(InMaxi(3, dice).OnlyFree({threes, sixes, yatzy, villa, tower})),
                testing::Not(HasSubstr("IfOneOtherPlus")));
}
