/*
 * Presses Escape in each state the app can be in and checks that it closes one thing at a time,
 * the frontmost first, and quits only when nothing is left open. The first test runs a table of
 * popups, each on a fresh Pad, the second stacks dialogs, typing and a list on one another, and
 * the last shows that the platform's back key skips all this. OpenPopups is the common measure.
 */
#include <gmock/gmock.h>

#include "StorageDriver.h"
#include "game/entry/GameController_DiceModalPanel.h"
#include "game/menu/GameController_Menu.h"
#include "look/popups/PopupView.h"
#include "look/skins/ActiveSkin.h"
#include "settings-dialog/color/ColorTriangle.h"
#include "storage/statistics/Statistics.h"

using enum eCellType;

namespace {

/// The popups on screen: dialogs, the menu and the entry popup.
int OpenPopups(const Pad& pad) {
    // Closed popups may remain in the scene, so only the visible ones count.
    return int(std::ranges::count_if(FindAll<PopupView>(pad.Root()), &QQuickItem::isVisible));
}

/// Presses Escape, and lets the menu slide out.
void Escape(Pad& pad) {
    pad.Key(Qt::Key_Escape);
    pad.Wait(GameController_Menu::SlideSeconds);
}

TEST(Escape, ClosesWhatIsOpenAsItsCloseButtonDoesAndThenQuits) {
    struct Case {
        const char* opened;
        std::function<void(Pad&)> open;
        /// What its close button would leave, to be seen after Escape.
        std::function<void(Pad&)> expectClosedAsByItsButton = [](Pad&) {};
    };
    const Case cases[]{
        {"menu", [](Pad& pad) { pad.OpenMenu(); }},
        {"save", [](Pad& pad) { pad.Menu("save"); }},
        {"load", [](Pad& pad) { pad.Menu("load"); }},
        {"statistics", [](Pad& pad) { pad.Menu("statistics"); }},
        {"history", [](Pad& pad) { pad.Menu("history"); }},
        {"help", [](Pad& pad) { pad.Menu("help"); }},
        {"connect", [](Pad& pad) { pad.Menu("connect"); }},
        {"settings", [](Pad& pad) { pad.Menu("settings"); },
         [](Pad& pad) {
             // The restart reads the settings from their file, so the 3 is there only if Escape
             // saved it.
             pad.Restart();
             EXPECT_EQ(pad.Settings().AutoAdvance(), 3) << "the settings are not saved";
         }},
        {"new game question", [](Pad& pad) { pad.Menu("new game"); },
         [](Pad& pad) { EXPECT_EQ(pad.Reads(0, Sixes), "18") << "the answer was yes"; }},
        {"undo question", [](Pad& pad) { pad.TapUndoButton(); },
         [](Pad& pad) { EXPECT_EQ(pad.Reads(0, Sixes), "18") << "the answer was yes"; }},
        {"entry popup", [](Pad& pad) { pad.Tap(1, Chance); }, [](Pad& pad) { EXPECT_EQ(pad.Reads(1, Chance), ""); }},
    };
    for (const Case& open : cases) {
        SCOPED_TRACE(open.opened);
        Pad pad(eGameType::Yatzy, 2);
        // Gives player 0 the 18 that a yes to the new game or undo question would take away.
        pad.Hold(0, Sixes);
        pad.Settings().SetAutoAdvance(3);  // unsaved, as a change in the settings dialog is until it closes
        open.open(pad);
        // Without this check a popup that never opened would pass as one that Escape closed.
        ASSERT_EQ(OpenPopups(pad), 1);

        Escape(pad);
        EXPECT_EQ(OpenPopups(pad), 0);
        EXPECT_FALSE(pad.Game().popupOpen);
        EXPECT_FALSE(pad.device.hasQuit);
        open.expectClosedAsByItsButton(pad);

        Escape(pad);
        EXPECT_TRUE(pad.device.hasQuit) << "with nothing open, Escape is the back key";
    }
}

TEST(Escape, TakesAwayTheFrontOfStackedDialogsAndLeavesTypingAndOpenListsFirst) {
    Pad pad;
    ActiveSkin::Instance()->SetSkin(int(ActiveSkin::Instance()->Skins.size()) - 1);
    pad.Menu("settings");
    pad.Tap(pad.Named("appearanceTab"));
    pad.Tap(pad.Named("TextColorButton"));
    pad.Tap(pad.Named("hex"));
    pad.Type("123456");
    Escape(pad);
    ASSERT_TRUE(ColorTriangle::Instance()->IsOpen()) << "Escape ends the typing first";
    // The colour already applies while the dialog is open, so the Escape that closes it has
    // nothing left to confirm.
    EXPECT_EQ(pad.Settings().PersonlizedTextColor(), QColor(0x12, 0x34, 0x56));

    Escape(pad);
    EXPECT_FALSE(ColorTriangle::Instance()->IsOpen());
    EXPECT_EQ(pad.Settings().PersonlizedTextColor(), QColor(0x12, 0x34, 0x56)) << "Escape keeps the colour";
    EXPECT_TRUE(pad.Named("appearanceTab"));
    Escape(pad);
    EXPECT_EQ(OpenPopups(pad), 0);

    // Ann's 312 is the record that must outlive the question about clearing the statistics.
    Statistics::Instance()->AddResults({{"Ann", 312, true}, {"Bo", 198}});
    pad.Menu("statistics");
    auto& statistics = *GameController_StatisticsModalPanel::Instance();
    pad.Tap(statistics.gameTypeDropdown);
    ASSERT_TRUE(statistics.gameTypeDropdown->IsOpen());
    Escape(pad);
    // The list goes first and the dialog under it stays, as it takes another Escape to close that.
    EXPECT_FALSE(statistics.gameTypeDropdown->IsOpen());
    ASSERT_TRUE(statistics.IsOpen());

    pad.Tap(statistics.clearButton);
    Escape(pad);
    EXPECT_TRUE(pad.Shows("All-time high : 312 (Ann)")) << "Escape is the question's no";
    // The one popup left is the statistics dialog; the question in front of it is gone.
    EXPECT_EQ(OpenPopups(pad), 1);
    Escape(pad);
    EXPECT_EQ(OpenPopups(pad), 0);
    EXPECT_FALSE(pad.device.hasQuit);
}

TEST(Escape, LeavesTheBackKeyItsMeaning) {
    Pad pad;
    pad.Menu("save");
    pad.Key(Qt::Key_Back);
    // The save dialog is open, yet one press quits, whereas Escape would only have closed the
    // dialog.
    EXPECT_TRUE(pad.device.hasQuit);
}

}  // namespace
