/*
 * Opens the menu on a simulated pad and checks what its entries lead to, and that it is gone once
 * a dialog has taken over. A recording router stands between the pad and other devices, so the
 * tests can play a joined device by setting a flag and count the new games that are passed on.
 */
#include <gmock/gmock.h>

#include "pad/Pad.h"
#include "pad/RecordingRouter.h"

using enum eCellType;

namespace {

TEST(Menu, HoldsTheGameUntilItIsDismissed) {
    Pad pad;
    pad.OpenMenu();
    EXPECT_TRUE(pad.Game().popupOpen);

    // The tap lands on a name cell behind the menu. It may only dismiss the menu, without acting
    // on the cell as well.
    pad.Tap(pad.Game().Headers[1]->nameCell);
    EXPECT_FALSE(pad.Game().popupOpen);
    EXPECT_FALSE(pad.Shows("Undo_NothingToUndo")) << "the press went through the backdrop";

    // The window is still sliding out over this cell.
    pad.Hold(0, Sixes);
    EXPECT_EQ(pad.Reads(0, Sixes), "18");
    EXPECT_FALSE(pad.Named("menu"));
}

TEST(Menu, MakesWayForTheDialogOfEachEntry) {
    // Pairs a menu entry with a term its dialog must show. The pad is new for each pair, so
    // nothing has been scored and undo and history answer with their empty notices.
    const std::pair<const char*, const char*> entries[]{{"new game", "Confirmation_NewGame_Text"},
                                                        {"undo", "Undo_NothingToUndo"},
                                                        {"history", "History_NoRegisteredThrows"},
                                                        {"load", "LoadGame_Header"},
                                                        {"save", "SaveGame_Header"},
                                                        {"statistics", "Statistics_Header"},
                                                        {"help", "Help_Header"}};
    for (const auto& [entry, term] : entries) {
        SCOPED_TRACE(entry);
        Pad pad;
        pad.Menu(entry);
        EXPECT_FALSE(pad.Named("menu"));
        EXPECT_TRUE(pad.Shows(term));
    }
}

TEST(Menu, KeepsSavedGamesFromAJoinedDeviceButShowsItsStatistics) {
    Pad pad;
    RecordingRouter router;
    router.isJoined = true;
    pad.OpenMenu();
    // On a joined device these two taps must do nothing: the menu stays up and enabled, and the
    // labels are drawn at half opacity.
    for (const char* entry : {"menu load", "menu save"}) {
        pad.Tap(pad.Named(entry));
        EXPECT_TRUE(pad.Named("menu")->isEnabled()) << entry;
        EXPECT_EQ(pad.Named<UiButton>(entry)->label->opacity(), 0.5) << entry;
    }
    EXPECT_EQ(pad.Named<UiButton>("menu statistics")->label->opacity(), 1);
    pad.Tap(pad.Named("menu new game"));
    pad.Press("Button_Yes");
    EXPECT_EQ(router.newGames, 1);

    pad.Menu("statistics");
    EXPECT_FALSE(pad.Named("menu"));
    EXPECT_TRUE(pad.Shows("Statistics_Header"));
    pad.Tap(pad.Named("close"));

    // The same pad offers saving again as soon as the flag is cleared, so the state must be looked
    // up afresh when the menu is used.
    router.isJoined = false;
    pad.Menu("save");
    EXPECT_FALSE(pad.Named("menu"));
}

}  // namespace
