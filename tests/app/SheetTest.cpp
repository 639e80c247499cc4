#include <gmock/gmock.h>

#include "pad/Pad.h"

using enum eCellType;

namespace {

TEST(Sheet, AHoldRegistersParAndTheTurnMovesOnAfterItsWait) {
    Pad pad;
    pad.Hold(0, Sixes);
    EXPECT_EQ(pad.Reads(0, Sixes), "18");
    EXPECT_EQ(pad.Reads(0, TotalSummary), "18");
    EXPECT_EQ(pad.ActivePlayer(), 0);
    pad.Wait(1);
    EXPECT_EQ(pad.ActivePlayer(), 1);
}

}  // namespace
