// Whose turn it is: after a restart or a load, near the end of a game, and when another game cuts a wait short.

#include <gmock/gmock.h>

#include "app/StorageDriver.h"
#include "game/history/History.h"

using enum eCellType;

namespace {

void Load(Pad& pad, const QString& name) {
    OpenLoadDialog(pad);
    pad.Press(name);
    Confirm(pad);
}

/// Where that player enters the first column's rows: the own column, or the first one of the own sheet.
int ColumnOf(const Pad& pad, int player) {
    return pad.Settings().IsSheet() ? 0 : player;
}

}  // namespace

TEST(TurnOrder, AfterARestartOrALoadIsWithThePlayerWhomTheSheetShowsToBeDue) {
    const struct {
        eGameType type;
        bool isRestricted;
        int due;
    } cases[]{{eGameType::Yatzy, true, 2}, {eGameType::YatzySheet, true, 2}, {eGameType::Yatzy, false, 0}};
    for (const auto& [type, isRestricted, due] : cases) {
        SCOPED_TRACE(testing::Message() << int(type) << (isRestricted ? "" : ", entries anywhere"));
        Pad pad(type, 3);
        pad.Set([&](Yatzy_Settings& settings) { settings.SetAllowEntryInActivePlayerColumnOnly(isRestricted); });
        for (const int player : {0, 1})
            pad.Hold(ColumnOf(pad, player), Sixes);
        SaveAs(pad, "Evening");

        pad.Restart();
        EXPECT_EQ(pad.ActivePlayer(), due);
        pad.Hold(ColumnOf(pad, due), Fifths);
        ASSERT_EQ(History::Items().size(), 1U);
        EXPECT_EQ(History::Items().back().userIndex, due);
        EXPECT_EQ(History::Items().back().Value, 15);

        Load(pad, "Evening");
        EXPECT_EQ(pad.ActivePlayer(), due);
    }
}

TEST(TurnOrder, PassesOverAPlayerWhoHasFilledEveryRow) {
    {
        // Two players: the first has filled the sheet, and the second has two rows left.
        Pad pad(eGameType::Yatzy, 2);
        pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(1); });
        pad.FillSheet(3);
        pad.TapName(0);
        pad.Hold(0, Yatzy);
        pad.Wait(1.5);
        ASSERT_EQ(pad.ActivePlayer(), 1);
        pad.Hold(1, Chance);
        pad.Wait(1.5);
        EXPECT_EQ(pad.ActivePlayer(), 1);
        pad.Hold(1, Yatzy);
        EXPECT_EQ(pad.Reads(1, Yatzy), "50");
    }
    // Three sheets: the first is full, the other two have a row each.
    Pad pad(eGameType::YatzySheet, 3);
    pad.FillSheet(2);
    pad.TapName(2);
    pad.Hold(5, Yatzy);
    EXPECT_EQ(pad.ActivePlayer(), 1);
    pad.Hold(5, Yatzy);
    EXPECT_EQ(pad.Reads(5, Yatzy), "50");
    EXPECT_TRUE(pad.Game().WinnerInfoDisplayed);
}

TEST(TurnOrder, AWaitForTheNextPlayerEndsWithItsGame) {
    const std::map<std::string, std::function<void(Pad&)>> ways{
        {"new game",
         [](Pad& pad) {
             pad.Menu("new game");
             pad.Press("Button_Yes");
         }},
        {"load", [](Pad& pad) { Load(pad, "Empty"); }},
        {"game type",
         [](Pad& pad) { pad.Set([](Yatzy_Settings& settings) { settings.SetGameType(eGameType::YatzySheet); }); }},
    };
    for (const auto& [way, replaceGame] : ways) {
        SCOPED_TRACE(way);
        Pad pad(eGameType::Yatzy, 2);
        pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(3); });
        SaveAs(pad, "Empty");
        pad.Hold(0, Sixes);
        ASSERT_TRUE(pad.Game().AutoAdvanceRunning);

        replaceGame(pad);
        pad.Wait(4);
        EXPECT_FALSE(pad.Game().AutoAdvanceRunning);
        EXPECT_EQ(pad.ActivePlayer(), 0);
    }
}
