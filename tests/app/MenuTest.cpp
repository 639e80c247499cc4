#include <gmock/gmock.h>

#include "pad/Pad.h"

using enum eCellType;

namespace {

TEST(Menu, HoldsTheGameUntilItIsDismissedOrAnEntryIsPicked) {
    Pad pad;
    pad.OpenMenu();
    pad.Photograph("menu");
    EXPECT_TRUE(pad.Game().popupOpen);
    pad.Hold(pad.Game().Headers[1]->view, 0.5);
    EXPECT_FALSE(pad.Game().popupOpen);
    pad.Wait(0.3);
    EXPECT_FALSE(pad.Named("menu"));

    pad.Hold(0, Sixes);
    pad.Menu("history");
    pad.Photograph("history");
    EXPECT_FALSE(pad.Named("menu"));
    EXPECT_TRUE(pad.Named("history"));
}

}  // namespace
