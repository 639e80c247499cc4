#include <gmock/gmock.h>

#include <QDeadlineTimer>

#include "game/entry/GameController_DiceModalPanel.h"
#include "net/MyNetworkManager.h"
#include "net/discovery/MyNetworkDiscovery.h"
#include "net/player/Player.h"
#include "pad/Pad.h"
#include "support/RawPeer.h"

using enum eCellType;

namespace {

/// This device hosts, and its guest is a bare socket that enters scores, as another device's player would.
class GuestEntryTest : public testing::Test {
protected:
    GuestEntryTest() {
        // A wait before the turn moves, in which both devices may still enter for the player who has it.
        pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(2); });
        MyNetworkManager::Instance()->StartHost();
        MyNetworkDiscovery::Instance()->NewConnectionsAllowed = true;
        peer.emplace(pad->Network().ServerUri());
        peer->SayHello();
        EXPECT_TRUE(Until([] { return !Player::Guests().empty(); }));
        guest = Player::Guests().front()->NetID();
        peer->Call(guest, "Player.CmdReportPlayer", QString("Eve"), qint64(1));
    }

    /// Runs frames that take no time, until `condition` holds. Sockets take the machine's time, not the scene's.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(60'000); !condition() && !deadline.hasExpired(); pad->Step(0))
            QCoreApplication::processEvents();
        return condition();
    }

    void GuestEnters(eCellType row, int value) {
        peer->Call(guest, "Player.CmdMakeThrow", NetworkThrow{.type = row, .Value = value});
        ASSERT_TRUE(Until([&] { return pad.Reads(0, row) == QString::number(value); }));
    }

    static bool IsPopupOpen() { return GameController_DiceModalPanel::Instance()->IsOpen(); }

    Pad pad{eGameType::Yatzy, 2};
    std::optional<RawPeer> peer;
    quint32 guest = 0;
};

TEST_F(GuestEntryTest, TheEntryPopupClosesWhenAnotherDeviceChangesItsCell) {
    pad.Tap(0, Chance);
    GuestEnters(Ones, 3);
    EXPECT_TRUE(IsPopupOpen()) << "the guest's entry is in another cell";

    GuestEnters(Chance, 20);
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_FALSE(pad.Game().popupOpen);
    EXPECT_EQ(pad.ActivePlayer(), 0);

    pad.Tap(0, Chance);
    peer->Call(guest, "Player.CmdUndoThrow");
    EXPECT_TRUE(Until([&] { return pad.Reads(0, Chance).isEmpty(); }));
    EXPECT_FALSE(IsPopupOpen());
}

}  // namespace
