/*
 * Shares score sheets between a host and two joined devices and checks that entries, undos, names,
 * rules and turns come out alike on all of them, and that a guest gets its own game back when the
 * link ends. A test acts on one device and then compares them with Party::Differences, or waits
 * until the change shows elsewhere. Functions given to RemotePad::Call run in that device's
 * process. To see what is stored, a test opens another device on the same data folder.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "game/entry/GameController_DiceModalPanel.h"
#include "game/history/History.h"
#include "game/menu/Questions.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "party/Party.h"
#include "party/Relay.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"
#include "storage/dialogs/GameController_StatisticsModalPanel.h"
#include "storage/statistics/Statistics.h"

using enum eCellType;

namespace {

// Its count in the host's log tells how often a whole game went out: once for each device that
// joins, and again when one has to be put right.
const QString WholeGameSent = QStringLiteral("Player.InitializeTarget");

// Goes straight to the history, so unlike the undo button it leaves no question to be answered.
void Undo(RemotePad& device) {
    device.Call([] { History::Undo(); });
}

TEST(SharedSheetTest, WhatAnyDeviceDoesShowsOnceOnAll) {
    Party party({.players = 3});
    // A hold without dice enters three of the row's number, here 3 x 6 = 18. The entry is made
    // before the others join, so it can reach them only with the whole game.
    party.host.Hold(0, Sixes);
    party.Gather();
    EXPECT_EQ(party.bert.Reads(0, Sixes), "18");

    party.anna.Hold(1, FullHouse);
    EXPECT_EQ(party.Differences(), "");
    party.host.Hold(2, Ones);
    EXPECT_EQ(party.Differences(), "");
    // Bert made none of the entries. His undo must take back the newest, the host's Ones, and
    // leave Anna's in place.
    Undo(party.bert);
    EXPECT_EQ(party.Differences(), "");
    EXPECT_EQ(party.anna.Reads(2, Ones), "");
    EXPECT_NE(party.anna.Reads(1, FullHouse), "");

    // A letter outside ASCII and a pair of braces show that the name arrives as it was typed and
    // is not read as a format.
    party.bert.Call([] { Here().Rename(1, "Åsa {0}"); });
    EXPECT_EQ(party.Differences(), "");
    party.anna.Call([] { Here().DragPlayer(1, 0); });
    EXPECT_EQ(party.Differences(), "");
    party.bert.Call([] { Here().TapName(1); });
    EXPECT_EQ(party.Differences(), "");
    // The drag moved the renamed player from 1 to 0, so that name comes right after the line with
    // the active player, which the tap set to 1.
    EXPECT_THAT(party.host.Sheets().toStdString(), testing::HasSubstr("active 1\nÅsa {0} "));

    party.host.Call([] { Here().Set([](Yatzy_Settings& settings) { settings.SetBonus(35); }); });
    EXPECT_EQ(party.Differences(), "");
    party.anna.Call([] { Here().Game().NewGame(); });
    EXPECT_EQ(party.Differences(), "");
    EXPECT_EQ(party.bert.Reads(1, Sixes), "");
    EXPECT_EQ(party.host.CountLogged(WholeGameSent), 2) << "the calls alone must keep the devices right";
}

TEST(SharedSheetTest, AnEntryPopupClosesWhenAnotherDeviceFillsItsCell) {
    Party party({.autoAdvance = 1});
    party.Gather();
    // Both devices have the popup open on the same cell, and the host's choice of 20 has to close
    // it on Anna's as well.
    for (RemotePad* device : {&party.host, &party.anna})
        device->Call([] { Here().Tap(0, Chance); });
    party.host.Call([] { Here().Tap(Here().Named("sum 20")); });

    const auto isPopupOpen = [] { return GameController_DiceModalPanel::Instance()->IsOpen(); };
    // Well before the turn moves on, which closes the popup anyway.
    EXPECT_TRUE(party.WaitUntil([&] { return !party.anna.Call(isPopupOpen); }, 0.5));
    EXPECT_EQ(party.anna.Reads(0, Chance), "20");
    EXPECT_EQ(party.Differences(), "");
}

TEST(SharedSheetTest, AJoinedDeviceShowsItsOwnStatisticsOfTheHostsGameType) {
    Party party({.type = eGameType::Maxi});
    // The results are stored under Maxi and Anna's own game is then set back to Yatzy, so only the
    // host's game can make her dialog open on Maxi.
    party.anna.Call([] {
        Here().Set([](Yatzy_Settings& settings) { settings.SetGameType(eGameType::Maxi); });
        Statistics::Instance()->AddResults({{"Anna", 350, true}, {"Bo", 301}});
        Here().Set([](Yatzy_Settings& settings) { settings.SetGameType(eGameType::Yatzy); });
    });
    party.Gather();

    const int shownType = party.anna.Call([] {
        Here().Menu("statistics");
        return GameController_StatisticsModalPanel::Instance()->gameTypeDropdown->Value();
    });
    // The dropdown holds a position in its list and not the type itself, hence the conversion.
    EXPECT_EQ(shownType, PopupHelper::GetGameTypeIndex(eGameType::Maxi));
    EXPECT_TRUE(party.anna.Shows("All-time high : 350 (Anna)"));
}

TEST(SharedSheetTest, AChangeOfGameTypeReachesAllAndAnEntryGoesToItsPlayersSheet) {
    Party party;
    party.Gather();
    party.host.Call([] { Here().Set([](Yatzy_Settings& settings) { settings.SetGameType(eGameType::MaxiSheet); }); });
    EXPECT_EQ(party.Differences(), "");

    // Bert's active player is set to 1, so Anna's entry for player 4 must go by the player it
    // names and not by the one who is active at Bert.
    party.bert.Call([] { Here().Game().ActiveUserIndex = 1; });
    party.anna.Hold(4, Tower);
    EXPECT_EQ(party.Differences(), "");
    EXPECT_THAT(party.bert.Sheets().split('\n')[5].toStdString(), testing::HasSubstr("21="));
}

TEST(SharedSheetTest, ADeviceThatCallsCannotKeepRightGetsTheWholeGameAgain) {
    Party party({.players = 3});
    // Player 2 gets a name and is then left out of the game, and player 0 gets an entry. Both lie
    // before the join, so the guests took no part in either.
    party.host.Call([] {
        Here().Rename(2, "Resting");
        Here().Set([](Yatzy_Settings& settings) { settings.SetNumberOfPlayers(2); });
        Here().TapName(0);
        Here().Hold(0, Twos);
    });
    party.Gather();

    Undo(party.host);  // of an entry from before the others joined
    EXPECT_EQ(party.Differences(), "");
    EXPECT_EQ(party.anna.Reads(0, Twos), "");

    // Brings back the player who was left out, whose name must now show on the guests too.
    party.host.Call([] { Here().Set([](Yatzy_Settings& settings) { settings.SetNumberOfPlayers(3); }); });
    EXPECT_EQ(party.Differences(), "");

    // Two devices put different values into the same cell with no wait between. They must still
    // end up alike, and stay so after the host's undo.
    party.anna.Call([] { Here().Cell(0, Chance).SetValue(11); });
    party.bert.Call([] { Here().Cell(0, Chance).SetValue(22); });
    EXPECT_EQ(party.Differences(), "");
    Undo(party.host);
    EXPECT_EQ(party.Differences(), "");
}

/// Whether the device says that the shared game has ended without its asking, and closes the notice.
bool SaysTheGameEnded(RemotePad& device) {
    const bool says = device.Shows("The game shared with Kitchen has ended, and this is your own game again.");
    if (says)
        device.Press("Button_OK");
    return says;
}

TEST(SharedSheetTest, ADeviceGetsItsOwnGameBackHoweverTheLinkEndsAndSaysSoUnlessItLeft) {
    Party party({.type = eGameType::MaxiSheet, .players = 5});
    party.host.Call([] { Here().TapName(4); });
    party.anna.Hold(0, Fifths);
    party.bert.Hold(0, Threes);
    party.Wait(1.5);  // for the turn to move on
    const QString annas = party.anna.Sheets();
    const QString berts = party.bert.Sheets();
    party.StartHosting();

    // The three ways in which a living host and Anna part: she leaves, the host drops her, or the
    // host stops sharing. They run in this order, and each starts from a new join.
    const std::function<void()> endings[] = {
        [&] {
            party.anna.OpenConnectDialog();
            EXPECT_TRUE(party.anna.Shows("Connected to Kitchen"));
            party.anna.Press("MultiUser_Disconnect");
            party.anna.CloseDialog();
        },
        [&] {
            ASSERT_TRUE(party.WaitUntil([&] { return party.host.Shows("Anna"); }));
            // The first answer is No, and half a second later Anna must still be joined. Only the
            // Yes lets her go.
            party.host.Call([] { Here().Tap(Here().Named("drop")); });
            party.host.Press("Button_No");
            party.Wait(0.5);
            EXPECT_TRUE(party.anna.IsJoined());
            party.host.Call([] { Here().Tap(Here().Named("drop")); });
            party.host.Press("Button_Yes");
        },
        [&] {
            party.host.Press("MultiUser_StopAdvertise");
            // Shares again, so that the joins after the loop find an open host.
            party.host.Press("MultiUser_Advertise");
        },
    };
    for (const auto& end : endings) {
        party.Join(party.anna);
        EXPECT_EQ(party.Differences(), "");
        end();
        // Both sides must have noticed the end before the next join: Anna is out, and the host
        // lists nobody.
        ASSERT_TRUE(party.WaitUntil([&] { return !party.anna.IsJoined() && party.host.Shows("MultiUser_NoClients"); }));
        EXPECT_EQ(party.anna.Sheets(), annas);
        // Only in the first did the device leave.
        EXPECT_EQ(SaysTheGameEnded(party.anna), &end != &endings[0]);
    }

    party.Join(party.anna);
    party.Join(party.bert);
    const auto areRulesLocked = [] {
        return GameController_SettingsModalPanel::Instance()->gameSettingsDisabledWhileClient->isVisible();
    };
    // The settings dialog stays open while the host dies, so the rules must be locked while Anna
    // is a guest and come free again in the open dialog.
    party.anna.Call([] { emit Here().Game().SettingsRequested(); });
    EXPECT_TRUE(party.anna.Call(areRulesLocked));
    // Bert is killed while he shows the host's game. His own can therefore come back only from his
    // folder, where the restarted device looks for it.
    party.bert.Kill();
    party.host.Kill();
    ASSERT_TRUE(party.WaitUntil([&] { return !party.anna.IsJoined(); }));
    EXPECT_FALSE(party.anna.Call(areRulesLocked));
    EXPECT_EQ(party.anna.Sheets(), annas);
    EXPECT_TRUE(SaysTheGameEnded(party.anna));
    // Whose turn it is has never been stored.
    RemotePad restarted("Bert", 1, nullptr, party.bert.DataFolder());
    // Leaves out the first line, which tells the active player, and compares the rest.
    EXPECT_EQ(restarted.Sheets().section('\n', 1), berts.section('\n', 1));
}

// Lives outside the test because separate Calls, which capture nothing, fill it, silence the host
// through it and clear it.
std::optional<Relay> relay;  // in Anna's process

TEST(SharedSheetTest, WhenTheHostFallsSilentTheNoticeNamesWhatWasEnteredAndUndoneSinceItWasLastHeard) {
    Party party;
    party.StartHosting();
    const QUrl hostsUri = party.host.Call([] { return Here()->Network().ServerUri(); });
    party.anna.Call(
        [](const QUrl& uri) {
            // Anna joins through the relay and not at the host's own address, so the host can fall
            // silent for her while it goes on running.
            relay.emplace(uri);
            GameController_ConnectModalPanel::Instance();  // which tells of the end of the link
            MyNetworkManager::Instance()->Join({.Name = "Kitchen", .uri = relay->Uri().toString()});
        },
        hostsUri);
    ASSERT_TRUE(party.WaitUntil([&] { return party.anna.IsJoined(); }));
    party.host.CloseDialog();

    party.anna.Hold(0, Ones);
    ASSERT_TRUE(party.WaitUntil([&] { return party.host.Reads(0, Ones) == "3"; }));
    party.host.Hold(1, Twos);  // after which Anna's entry is not named, though nothing says that the host has it
    ASSERT_TRUE(party.WaitUntil([&] { return party.anna.Reads(1, Twos) == "6"; }));
    party.anna.Call([] { relay->SilenceHost(); });
    party.anna.Hold(0, Threes);
    Undo(party.anna);
    party.anna.Hold(0, Fourths);
    ASSERT_TRUE(party.WaitUntil([&] { return !party.anna.IsJoined(); }));

    const QString notice =
        party.anna.Call([] { return GameController_GenericConfirmationModalPanel::Instance()->messageText->Text(); });
    // A hold enters three of a number, so Threes give 9 and Fours 12. The undone Threes are named
    // twice, as made and as taken back. The Ones are missing because the host was heard from after
    // them.
    EXPECT_THAT(
        notice.split('\n'),
        testing::ElementsAre("The game shared with Kitchen has ended, and this is your own game again.", "",
                             "These were made here after Kitchen was last heard from, and may not have reached it. "
                             "Check them when you join again:",
                             "Player 1: Threes: 9", "Taken back: Player 1: Threes: 9", "Player 1: Fours: 12"));
    party.anna.Call([] { relay.reset(); });
}

TEST(SharedSheetTest, WhatWasBegunInTheHostsGameDoesNotEndInTheDevicesOwn) {
    Party party;
    party.bert.Hold(0, Threes);
    party.Gather();
    // Anna has a cell's popup open and Bert a question about a new game, both begun in the host's
    // game, when the host dies.
    party.anna.Call([] { Here().Tap(0, Sixes); });
    ASSERT_TRUE(party.anna.Shows("DiceButton_Empty"));
    party.bert.Call([] { Questions::AskForNewGame(); });
    party.host.Kill();
    ASSERT_TRUE(party.WaitUntil([&] { return !party.anna.IsJoined() && !party.bert.IsJoined(); }));

    EXPECT_FALSE(party.anna.Shows("DiceButton_Empty"));
    // This Yes answers a question about the host's game. It must not clear Bert's own, so his
    // Threes still read 9.
    party.bert.Press("Button_Yes");
    party.Wait(0.2);
    EXPECT_EQ(party.bert.Reads(0, Threes), "9");
}

TEST(SharedSheetTest, ADeviceStaysOutWhenTheHostHasClosedOrItsOwnGameCannotBeParked) {
    Party party;
    party.anna.Hold(0, Fifths);
    party.Wait(1.5);  // for the turn to move on
    const QString annas = party.anna.Sheets();
    const auto expectRefusal = [&] {
        party.anna.Press(Party::JoinCaption);
        ASSERT_TRUE(party.WaitUntil([&] { return party.anna.Shows("MultiUser_JoinFailed_Header"); }));
        party.anna.Press("Button_OK");
        EXPECT_EQ(party.anna.Sheets(), annas);
        // No whole game was sent, so the refusal comes before the host gives anything away and
        // Anna's sheets stay as they were.
        EXPECT_EQ(party.host.CountLogged(WholeGameSent), 0);
    };

    party.StartHosting();
    party.FindHost(party.anna);
    party.host.CloseDialog();
    expectRefusal();

    // A game with a file that cannot be read cannot be parked.
    party.host.OpenConnectDialog();
    party.FindHost(party.anna);
    // A folder under the name of a game file cannot be read as a file, which is enough to make the
    // parking fail.
    QDir(party.anna.DataFolder()).mkdir("sheetplayer5.dat");
    expectRefusal();
    EXPECT_THAT(party.anna.TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST(SharedSheetTest, AJoiningDeviceGetsAnEntryThatTheHostsFolderHasNotTakenYet) {
    Party party({.players = 3});
    party.host.Call([] {
        // Each write of a game file fails as on a full disk, so the host's entry exists in its
        // memory alone. Other files are written as usual.
        Here()->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
            if (operation == DataFolder::eOperation::Write && name.startsWith("singleplayer"))
                throw FileError("Cannot write [" + name.toStdString() + "]: No space left on device",
                                FileError::eCause::Full);
        };
    });
    party.host.Hold(0, Ones);
    // Gives the host time to try the write and report the failure, which the next line closes.
    party.host.Frames(2);
    party.host.Press("Button_OK");
    party.Gather();
    EXPECT_EQ(party.anna.Reads(0, Ones), "3");
    EXPECT_EQ(party.Differences(), "");
    party.host.TakeErrors();
}

/// The names and scores, without the active player, which no file keeps.
QString Table(RemotePad& device) {
    // Cuts off the first line. Without a line break indexOf gives -1, so the cut starts at 0 and
    // the text stays whole.
    const QString sheets = device.Sheets();
    return sheets.mid(sheets.indexOf('\n') + 1);
}

/// Whatever another device does while the host's settings dialog is open is in the host's folder at once, also what
/// leaves the history empty or does not touch it.
TEST(SharedSheetTest, WhatReachesTheHostWhileItsSettingsDialogIsOpenIsInItsFolderAtOnce) {
    const std::pair<const char*, std::function<void(RemotePad&)>> changes[]{
        {"an entry", [](RemotePad& device) { device.Hold(1, Twos); }},
        {"the undo of the only entry", Undo},
        {"a new game", [](RemotePad& device) { device.Call([] { Here().Game().NewGame(); }); }},
        {"a name", [](RemotePad& device) { device.Call([] { Here().Rename(1, "Åsa"); }); }},
        {"a move", [](RemotePad& device) { device.Call([] { Here().DragPlayer(0, 2); }); }},
    };
    for (const auto& [name, make] : changes) {
        SCOPED_TRACE(name);
        Party party({.players = 3});
        party.Gather();
        // One entry and no more, so that its undo leaves the history empty.
        party.anna.Hold(0, Ones);
        ASSERT_TRUE(party.WaitUntil([&] { return party.host.Reads(0, Ones) == "3"; }));
        party.host.Call([] { Here().Menu("settings"); });
        const QString before = Table(party.anna);
        make(party.anna);
        const QString after = Table(party.anna);
        // Makes sure that the change did something at Anna. Otherwise the wait for the host would
        // be over at once and prove nothing.
        ASSERT_NE(after, before);
        ASSERT_TRUE(party.WaitUntil([&] { return Table(party.host) == after; }));
        party.host.Frames(2);
        // The host stops now, with the dialog still open.
        RemotePad again("Host again", 1, nullptr, party.host.DataFolder());
        // The second device reads the host's folder while the first still runs with its dialog
        // open, so it sees just what has been written by then.
        EXPECT_EQ(Table(again), after);
    }
}

/// Whatever another device does to the turn while the host's settings dialog is open stands at its close, as it would
/// without the dialog, be the table changed or not: on every device the turn is with the player whom that change left
/// it with, who alone may enter next. It was with the second player as the dialog opened.
TEST(SharedSheetTest, TheTurnThatAnotherDeviceMovesWhileTheHostsDialogIsOpenStaysWhereItWent) {
    const struct {
        const char* change;
        int autoAdvance;
        void (*make)(RemotePad&);
        // The player, counted from 0, whom the change leaves the turn with.
        int turn;
    } changes[]{
        {"an entry, and the turn moves on at once", 0, [](RemotePad& device) { device.Hold(1, Ones); }, 2},
        {"an entry, and the turn moves on after a wait", 1, [](RemotePad& device) { device.Hold(1, Ones); }, 2},
        {"a tap on the third player's name", 0, [](RemotePad& device) { device.Call([] { Here().TapName(2); }); }, 2},
        {"the undo of the first player's entry", 0, Undo, 0},
    };
    for (const auto& [change, autoAdvance, make, turn] : changes) {
        // The party starts with 3 players, so 3 closes the dialog with the table as it was and 4
        // with a player added.
        for (const int players : {3, 4}) {
            SCOPED_TRACE(testing::Message() << change << ", then " << players << " players");
            Party party({.players = 3, .autoAdvance = autoAdvance});
            party.Gather();
            const auto isEverywhereTheTurnOf = [&](int player) {
                const QString active = QStringLiteral("active %1\n").arg(player);
                return std::ranges::all_of(party.Players(),
                                           [&](RemotePad* device) { return device->Sheets().contains(active); });
            };
            party.host.Hold(0, Ones);
            ASSERT_TRUE(party.WaitUntil([&] { return isEverywhereTheTurnOf(1); }));
            party.host.Call([] { Here().Menu("settings"); });
            make(party.anna);
            // The change has to be known on all devices before the dialog closes, or the close
            // could overtake it.
            ASSERT_TRUE(party.WaitUntil([&] { return isEverywhereTheTurnOf(turn); }));

            party.host.Call(
                [](int players) {
                    Here().Slide(Here().Named<UiSlider>("NumberOfUsersSlider"), players);
                    Here().Tap(Here().Named("close"));
                },
                players);
            party.Wait(0.5);
            EXPECT_EQ(party.Differences(), "");
            EXPECT_TRUE(isEverywhereTheTurnOf(turn));
            // Someone whose turn it is not. The cases leave the turn with 2 or 0, so this is
            // player 1 in both.
            const int other = turn == 1 ? 2 : 1;
            // The wrong player tries first, while the turn is still open, so a refusal is due to
            // the turn alone and not to an entry already made.
            party.bert.Hold(other, Twos);
            party.bert.Hold(turn, Twos);
            // Leaves time for a turn that moves on after a wait: 0.5 seconds without one, 2.5 when
            // autoAdvance is 1.
            party.Wait(2 * autoAdvance + 0.5);
            EXPECT_EQ(party.host.Reads(other, Twos), "");
            EXPECT_EQ(party.host.Reads(turn, Twos), "6");
            EXPECT_EQ(party.Differences(), "");
        }
    }
}

}  // namespace
