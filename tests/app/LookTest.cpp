/*
 * Fills sheets of several game types, skins and orientations with scores, checks that no text is
 * reported as bad, and photographs the result.
 */
#include <gmock/gmock.h>

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"

using enum eCellType;

TEST(Look, Tmp) {
    const QStringList names{"Astrid", "Benjamin", "Cleo", "Maximiliane von Habsburg", "Bo", "Eskil"};
    int n = 0;
    for (auto [type, players, skin, size] : {std::tuple(eGameType::Yatzy, 3, 0, Pad::Portrait), {eGameType::Maxi, 6, 1, Pad::Portrait}, {eGameType::MaxiSheet, 4, 2, Pad::Portrait}, {eGameType::Yahtzee, 2, 3, Pad::Portrait}, {eGameType::MaxiSheet, 6, 4, Pad::Landscape}, {eGameType::Maxi, 6, 5, Pad::Landscape}}) {
        Pad pad(type, players);
        pad.Resize(size);
        pad.Set([&](Yatzy_Settings& s) { std::ranges::fill(s.PlayerSkin(), ActiveSkin::Instance()->Skins[skin].ID); });
        for (int p = 0; p < players; ++p)
            pad.Rename(p, names[p]);
        const eCellType rows[]{Ones, Threes, Sixes, FullHouse, Chance, Triplet, Fifths, Yatzy};
        // Columns take turns and the row shifts with the column: with 3 players, i = 4 gives
        // column 1 and index (1 + 1) % 8 = 2, the sixes. The extra hold puts column 0 one entry
        // ahead.
        for (int i = 0; i < players * 4 + 1; ++i)
            pad.Hold(i % players, rows[(i / players + i % players) % 8]);
        pad.Cell(0, Twos).SetValue(2); pad.Cell(1, Twos).SetValue(10); pad.Frame();
        // Only the fourth setup gets the dialog, so its texts are checked as well. The counter
        // must not advance before this test.
        if (n == 3) GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanelWithOption([]{}, []{}, "New game", "Do you want to start a new game? All scores are cleared.", "Save the changes to Friday first", 400, true, true);
        EXPECT_THAT(pad.BadTexts(), testing::IsEmpty());
        pad.Photograph(QString("t%1").arg(n++));
    }
}
