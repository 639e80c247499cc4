/*
 * Runs the whole app against a raw peer that sends calls no fair device would send, and checks
 * that they are refused without harm to the game. In the host tests the peer joins the app. In the
 * last test it plays the host through a plain TCP server. ExpectRefused() sends one call and uses
 * up the one error that it logs, so the log has to be empty before it. Real sockets are involved,
 * so waiting for the peer goes through Until(), which turns the event loop as well as the frames.
 */
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QTcpServer>
#include <cmath>

#include "dice/board/GameController_DiceThrower.h"
#include "game/history/History.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "net/discovery/MyNetworkDiscovery.h"
#include "net/payload/ClientInitData.h"
#include "net/player/Player.h"
#include "pad/Pad.h"
#include "support/RawPeer.h"

using enum eCellType;

namespace {

/// The whole app, and a peer that does not play fair.
class BadInputTest : public testing::Test {
protected:
    /// Runs frames until `condition` holds. Sockets take the machine's time, not the scene's.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        // Step(0) runs a frame without moving the scene's clock, so nothing in the game times out
        // while the sockets work. The deadline is 60 seconds of real time.
        for (const QDeadlineTimer deadline(60'000); !condition() && !deadline.hasExpired(); pad->Step(0))
            QCoreApplication::processEvents();
        // Asked once more, since the loop may have ended by the deadline.
        return condition();
    }

    /// Sends a call, and expects one error in the log for it.
    template <class... Arguments>
    void ExpectRefused(const QString& call, const Arguments&... arguments) {
        peer->Call(object, "Player." + call, arguments...);
        // The assertion also guards takeFirst(), which must not be called on an empty list.
        ASSERT_TRUE(Until([&] { return !pad.errors.isEmpty(); })) << call.toStdString();
        // Taking the error out leaves the list empty for the next call. A surplus error would stay
        // behind and fail there, under the wrong name.
        EXPECT_THAT(pad.errors.takeFirst().toStdString(), testing::HasSubstr(call.toStdString()));
    }

    /// Both a command and its client call are checked.
    void ExpectBadActionsRefused(const QString& prefix) {
        // Two of the client calls carry this ending, while their commands do not.
        const QString toAll = prefix == "Rpc" ? "ToAll" : "";
        // Each entry has a single flaw, so no other check can cover for a missing one. Bonus and
        // Tower are named cell types, unlike 99, but no throw may go there in this game.
        for (const NetworkThrow& entry : std::initializer_list<NetworkThrow>{{.Name = longName},
                                                                             {.Column = -1},
                                                                             {.Column = 2},
                                                                             {.type = eCellType(99)},
                                                                             {.type = Bonus},
                                                                             {.type = Tower},
                                                                             {.ValueIndicator = eValueIndicator(7)},
                                                                             {.Value = 2'000'000'000},
                                                                             {.UserIndex = 6}})
            ExpectRefused(prefix + "MakeThrow", entry);
        // The two players are 0 and 1, which makes 2 the first index outside.
        ExpectRefused(prefix + "SetActivePlayer" + toAll, 2);
        ExpectRefused(prefix + "StopAutoAdvance" + toAll, -1);
        ExpectRefused(prefix + "SavedThrows", -5);
        ExpectRefused(prefix + "SetPlayerName", 9, QString("Eve"));
        ExpectRefused(prefix + "SetPlayerName", 0, longName);
        ExpectRefused(prefix + "SwitchColumn", 0, 5);
        // With five dice the last index is 4, so 5 and -1 are the nearest wrong ones.
        ExpectRefused(prefix + "MoveDieToSaveArea", 5, false);
        ExpectRefused(prefix + "MoveDieToPlayArea", -1, false);
        // Nothing refused may leave a trace, neither in the history nor in whose turn it is.
        EXPECT_TRUE(History::Items().empty());
        EXPECT_EQ(pad.ActivePlayer(), 0);
    }

    /// Hosts with the app's dice, and lets the peer in.
    void HostAndLetThePeerIn() {
        // The dice are switched on before hosting starts, and newcomers are allowed before the
        // peer connects.
        pad.Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(true); });
        router.StartHost();
        MyNetworkDiscovery::Instance()->NewConnectionsAllowed = true;
        peer.emplace(pad->Network().ServerUri());
        peer->SayHello();
        ASSERT_TRUE(Until([] { return !Player::Guests().empty(); }));
        // The id of the player object that the host made for this peer. Calls are addressed to it,
        // so none can be sent before the guest exists.
        object = Player::Guests().front()->NetID();
    }

    void SendGame(const ClientInitData& game) {
        // A game is too large for one call, so it goes out in slices, each written as a payload of
        // its own.
        for (const Chunk& chunk : Chunk::GetChunks(nrbf::Write(game)))
            peer->Call(object, "Player.TargetInitializeClient", nrbf::Write(chunk));
    }

    // Comes first, as members are built in this order and the router below is fetched from the
    // running app.
    Pad pad{eGameType::Yatzy, 2};
    MyNetworkManager& router = *MyNetworkManager::Instance();
    std::optional<RawPeer> peer;
    quint32 object = 0;
    const QString longName{65, 'x'};
};

TEST_F(BadInputTest, AHostRefusesImpossibleCommandsAndPlaysOn) {
    // A fatal failure in a helper ends only the helper, so it has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(HostAndLetThePeerIn());

    ExpectRefused("CmdSendNewGame");
    ExpectRefused("CmdReportPlayer", longName, qint64(1));
    // This report is in order and is accepted. The same one again is refused, as a device reports
    // its player once.
    peer->Call(object, "Player.CmdReportPlayer", QString("Eve"), qint64(1));
    ExpectRefused("CmdReportPlayer", QString("Eve"), qint64(1));
    ExpectBadActionsRefused("Cmd");
    // No roll has been made, so there is nothing to end, take or register.
    ExpectRefused("CmdEndRoll");
    ExpectRefused("CmdButton_Take_Pressed");
    ExpectRefused("CmdButton_Register_Pressed");

    const auto* board = GameController_DiceThrower::Instance();
    // Both spoiled states start from the host's own dice, so the NaN or the unknown id is their
    // only flaw. The noise cannot be read at all.
    auto lost = DiceState::Read(board->GetDiceState());
    auto unknown = lost;
    lost[0].PlayPosition.x = NAN;
    unknown[0].NetID = 999;
    for (const QByteArray& dice : {QByteArray("noise"), nrbf::Write(lost), nrbf::Write(unknown)})
        ExpectRefused("CmdButton_Roll_Pressed", dice, 0, QString("Eve"), qint64(0));
    EXPECT_EQ(board->rollState.EState, RollState::eState::WaitingForFirstRoll);

    // A proper throw still arrives, so the refusals have cost neither the link nor the game.
    peer->Call(object, "Player.CmdMakeThrow", NetworkThrow{.type = Chance, .Value = 21});
    EXPECT_TRUE(Until([&] { return pad.Reads(0, Chance) == "21"; }));
}

TEST_F(BadInputTest, AHostWaitsForTheDiceOfADeviceOnlyOnceItSaysThatItPlays) {
    ASSERT_NO_FATAL_FAILURE(HostAndLetThePeerIn());
    auto& board = *GameController_DiceThrower::Instance();
    peer->Call(object, "Player.CmdReportPlayer", QString("Eve"), qint64(1));
    ASSERT_TRUE(Until([] { return Player::Guests().front()->HasGame(); }));

    // Filters by the peer's id, so that another player's report is not counted.
    const auto reportsSeen = [&] {
        return pad.lines.filter(Format("CmdReport_DiceSynced [Netid={0},", object)).size();
    };
    // Returns false when the roll has not begun within 3 seconds, which is how a waiting host
    // shows itself.
    const auto firstRollBegins = [&] {
        board.Button_Roll_Pressed();
        return pad.WaitUntil([&] { return board.rollState.EState == RollState::eState::Rolling; }, 3);
    };
    // It was sent the game, and has not said that it plays it.
    ASSERT_TRUE(firstRollBegins());
    ASSERT_TRUE(pad.WaitUntil([&] { return board.rollState.EState == RollState::eState::WaitingForNextRoll; }));
    // Plays the round to its end, because the host waits for other devices only before a first
    // roll.
    board.Button_Take_Pressed();
    pad.Wait(1);
    pad.Hold(0, Chance);
    ASSERT_TRUE(pad.WaitUntil([&] { return board.rollState.EState == RollState::eState::WaitingForFirstRoll; }));

    // With this first report the device counts as playing. It came before the next press, so it
    // does not answer for that roll.
    peer->Call(object, "Player.CmdReport_DiceSynced", qint64(0));
    ASSERT_TRUE(Until([&] { return reportsSeen() == 1; }));
    // The host now holds the roll back until the device reports again.
    EXPECT_FALSE(firstRollBegins());
    peer->Call(object, "Player.CmdReport_DiceSynced", qint64(0));
    EXPECT_TRUE(pad.WaitUntil([&] { return board.rollState.EState == RollState::eState::Rolling; }));
}

TEST_F(BadInputTest, AJoinedDeviceLeavesAnImpossibleGameAndRefusesImpossibleCalls) {
    // Collected before the sixes are filled in, so the two games can be told apart: Sixes is empty
    // in the host's and reads 18 in this device's own.
    const ClientInitData sound = ClientInitData::Collect();
    pad.Hold(0, Sixes);
    std::ignore = GameController_ConnectModalPanel::Instance();  // which tells of a failed join
    QTcpServer server;
    ASSERT_TRUE(server.listen(LoopbackAddress()));
    const auto join = [&] {
        router.Join({.Name = "Eve", .uri = Format("tcp://{0}:{1}", LoopbackAddress().toString(), server.serverPort())});
        ASSERT_TRUE(Until([&] { return server.hasPendingConnections(); }));
        peer.emplace(server.nextPendingConnection());
        // Here the peer is the host and chooses the id itself. The spawn must arrive before any
        // call that names the object.
        object = 1;
        peer->SendFrame(wire::Pack(eMessage::Spawn, object, QString("Player"), true));
        peer->Call(object, "Player.RpcNewGame");  // passed over: the game on screen is still this device's
    };
    const auto expectOwnGameBack = [&] {
        ASSERT_TRUE(Until([&] { return !pad->Network().IsClientActive(); }));
        EXPECT_EQ(pad.Reads(0, Sixes), "18");
        EXPECT_FALSE(pad.errors.isEmpty());
        // Emptied so that the next ExpectRefused() does not take an old error for its own.
        pad.errors.clear();
    };

    // Each flaw spoils one part of an otherwise sound game: a player index out of range, settings
    // cut short, unreadable dice, no game files, or a file whose name is right and whose content
    // is not.
    const std::function<void(ClientInitData&)> flaws[] = {
        [](ClientInitData& game) { game.activePlayer = 6; },
        [](ClientInitData& game) { game.settings.chop(9); },
        [](ClientInitData& game) { game.DiceState = "noise"; },
        [](ClientInitData& game) { game.gamefiles.clear(); },
        [](ClientInitData& game) {
            game.gamefiles[0] = {game.gamefiles[0].FileName, true, "noise"};
        },
    };
    for (const auto& spoil : flaws) {
        join();
        // A fresh copy, so that flaws do not add up.
        ClientInitData game = sound;
        spoil(game);
        SendGame(game);
        expectOwnGameBack();
        EXPECT_TRUE(pad.Shows("MultiUser_JoinFailed_Header"));
        // The notice is closed before the next join.
        pad.Press("Button_OK");
    }

    join();
    SendGame(sound);
    // Sixes going blank shows that the host's game has replaced the one on screen.
    ASSERT_TRUE(Until([&] { return pad.Reads(0, Sixes).isEmpty(); }));
    ExpectBadActionsRefused("Rpc");
    ExpectRefused("RpcDisplayRollState", 13, 0, qint64(0));
    // First and last at once, so the slice itself is complete and only its content is at fault.
    const QByteArray noise = nrbf::Write(Chunk{"noise", true, true});
    for (const char* call : {"RpcSetClientSettings", "RpcGameEnded"})
        ExpectRefused(call, noise);
    // Refused calls leave the link up. Only an unreadable game, as below, makes the device leave.
    EXPECT_TRUE(pad->Network().IsClientActive());

    // A game that cannot be played cannot be the host's either.
    peer->Call(object, "Player.RpcInitializeAll", noise);
    expectOwnGameBack();
}

}  // namespace
