/*
 * Plays dice games on a host and two joined devices, Anna and Bert, and checks that one roll goes
 * the same way on all three. A test builds a Party, lets the devices join, drives one of them with
 * presses and then waits for a round state before the next step: rolling, waiting for the next
 * roll, dice in the save area, waiting for the first roll. Party::Differences gives an empty
 * string while the devices agree. Functions handed to RemotePad::Call run on that device, so they
 * capture nothing and get their values as arguments.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <numeric>

#include "dice/body/DieSides.h"
#include "dice/view/DiceBoardScreen.h"
#include "game/end/GameController_EndGameModalPanel.h"
#include "game/history/History.h"
#include "game/modes/ScoringMode.h"
#include "party/WholeGame.h"
#include "rules/scoring/GetThrowResult.h"
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"

using enum RollState::eState;

namespace {

/// Where the first die is on that device.
QVector3D FirstDie(RemotePad& device) {
    return device.Call([] { return Board().PhysicsDice.at(0)->GetPose().position; });
}

/// The device throws once, takes the dice and enters them in that player's Chance, and every device follows.
void EnterOneThrow(Party& party, RemotePad& device, int player = 0) {
    // A failed ASSERT leaves this helper but not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Each wait matters: the dice can be taken once they have come to
    // rest, and entered once they are in the save area.
    device.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");
    device.Take();
    ASSERT_TRUE(party.WaitForRound(Button_Take_Pressed_AllDiceAtSaveArea));
    device.Hold(player, eCellType::Chance);
    ASSERT_TRUE(party.WaitForRound(WaitingForFirstRoll));
}

/// Whether a hold on that cell enters the dice there, or opens the popup with their value.
bool OffersDice(RemotePad& device, int column, eCellType row = eCellType::Chance) {
    return device.Call(
        [](int column, eCellType row) {
            Here().Hold(column, row);
            // A hold that enters the dice fills the cell, and one that opens the popup shows the
            // item `dice value`; either counts as an offer. A cell that was filled before would
            // count too, so callers must name an empty one.
            const bool offers = Here().Named("dice value") || !Here().Reads(column, row).isEmpty();
            // A popup left open would stand in the way of what the test does next on this device.
            if (QQuickItem* close = Here().Named("close"))
                Here().Tap(close);
            return offers;
        },
        column, row);
}

// Columns count from 0, so the second player's is 1.
bool OffersDiceToTheSecondPlayer(RemotePad& device) {
    return OffersDice(device, 1);
}

TEST(SharedRollTest, ATurnOnAJoinedDeviceShowsTheSameDiceEverywhere) {
    Party party({.type = eGameType::Maxi, .hasDice = true});
    party.Gather();

    // Nothing rolls until the last device has its dice in place.
    party.anna.Throw();
    // The host and Anna get 30 times 6 frames, 180 each, in small turns so that their messages can
    // cross. Bert gets none, so his dice cannot be reported in place, and the host has to stay in
    // the state before the roll.
    for (int step = 0; step < 30; ++step) {
        party.host.Frames(6);
        party.anna.Frames(6);
    }
    EXPECT_EQ(party.host.Round(), Button_Roll_Pressed_AllDiceInPlayArea);
    ASSERT_TRUE(party.WaitForRound(Rolling));
    const QVector3D launchedFrom = FirstDie(party.bert);
    party.Wait(0.5);
    // The die has to travel on Bert's device while the round is rolling, not just turn up where it
    // ends.
    EXPECT_GT(FirstDie(party.bert).distanceToPoint(launchedFrom), 1);
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");
    // QVector3D compares its floats exactly, so the resting place must be the very same on both
    // devices, with no tolerance.
    EXPECT_EQ(FirstDie(party.bert), FirstDie(party.host));
    EXPECT_FALSE(party.host.MayThrow() || party.bert.MayThrow());

    // Die 3 is tapped twice, and the second tap releases it. Dice 0 and 5 stay kept, which gives
    // the two '[' in Bert's dice after the next throw.
    for (const int die : {0, 3, 5, 3}) {
        party.anna.TapDie(die);
        party.Wait(0.3);
    }
    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");
    EXPECT_EQ(party.bert.Dice().count('['), 2);

    party.anna.Take();
    ASSERT_TRUE(party.WaitForRound(Button_Take_Pressed_AllDiceAtSaveArea));
    party.anna.Hold(0, eCellType::Chance);
    ASSERT_TRUE(party.WaitForRound(WaitingForFirstRoll));
    EXPECT_EQ(party.Differences(), "");
    // The whole game goes out once to each device that joins, so two joins make 2. A third would
    // mean that a device had gone wrong and was sent everything again.
    EXPECT_EQ(party.host.CountLogged("Player.InitializeTarget"), 2) << "the calls alone must keep the devices right";
    // A Maxi game has six dice. Six starts on each device mean that the dice were made once and
    // not again for the second throw.
    for (RemotePad* device : party.Players())
        EXPECT_EQ(device->CountLogged("MyPhysicsDie.OnStartClient Die "), 6);
    EXPECT_EQ(party.host.CountLogged("MyPhysicsDie.OnStartServer Die "), 6);
}

TEST(SharedRollTest, OfTwoThrowsAtOnceOneCountsAndItsDeviceGoesOn) {
    Party party({.hasDice = true});
    party.Gather();
    // The second pair puts the host itself against a joined device, since its throw does not have
    // to travel to it.
    for (const auto& [first, second] : {std::pair{&party.anna, &party.bert}, {&party.host, &party.anna}}) {
        first->Throw();
        second->Throw();
        ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
        EXPECT_EQ(party.Differences(), "");
        // Which throw wins is left open. The two answers must differ, so exactly one of the
        // devices goes on with the round.
        ASSERT_NE(first->MayThrow(), second->MayThrow());

        RemotePad& thrower = first->MayThrow() ? *first : *second;
        thrower.Take();
        ASSERT_TRUE(party.WaitForRound(Button_Take_Pressed_AllDiceAtSaveArea));
        // The first pass ends with an entry that moves the turn on, so the column is asked of the
        // thrower instead of being fixed at 0.
        thrower.Call([] { Here().Hold(Here().ActivePlayer(), eCellType::Chance); });
        ASSERT_TRUE(party.WaitForRound(WaitingForFirstRoll));
    }
}

TEST(SharedRollTest, TheRoundGoesOnWhenDevicesAreKilledInIt) {
    Party party({.hasDice = true});
    party.Gather();
    party.anna.Throw();
    // Frames go to the host alone, so it takes in Anna's throw while Bert has no chance to answer
    // it.
    party.host.Frames(60);
    party.bert.Kill();  // while the host waits for its dice
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_TRUE(party.anna.MayThrow());
    EXPECT_FALSE(party.host.MayThrow());

    party.anna.Throw();
    // Waiting for Rolling makes sure that the thrower is killed with the dice in motion. The host
    // must finish that second roll and take over the round. Its own throw is the third, after
    // which the round waits for an entry and not for another roll.
    ASSERT_TRUE(party.WaitForRound(Rolling));
    party.anna.Kill();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    party.host.Throw();
    EXPECT_TRUE(party.WaitForRound(WaitingForRegistration));
}

TEST(SharedRollTest, TheHostTakesOverARoundUnderTheNameThatItHasNow) {
    Party party({.hasDice = true});
    party.Gather();
    party.host.OpenConnectDialog();
    const QString name = party.host.Call([] {
        Here().Tap(Here().Named("deviceName"));
        Here().Type(" upstairs");
        Here().Key(Qt::Key_Return);
        return Here().Settings().NetworkName();
    });
    party.host.CloseDialog();
    // Without this check, a rename that did not take would let the rest pass under the old name.
    ASSERT_NE(name, "Kitchen");

    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_TRUE(party.bert.Shows("Anna throws"));
    party.anna.Kill();
    // The host's new name must reach Bert's caption, though both guests joined while it was still
    // called Kitchen.
    EXPECT_TRUE(party.WaitUntil([&] { return party.bert.Shows(name + " throws"); }));
    EXPECT_TRUE(party.host.MayThrow());
}

TEST(SharedRollTest, DevicesJoinInMidRoundAndTheHostKeepsItsDiceWhenItStops) {
    Party party({.hasDice = true, .savesThrows = true});
    // Set before anyone joins, so the guests can learn of the saved throws only from the game that
    // they are sent.
    party.host.Call([] { ScoringMode::Current().SetSavedThrows(2); });
    party.StartHosting();
    // Both find the host beforehand. Joining is then a single press, quick enough to fall into a
    // throw that is still under way.
    party.FindHost(party.anna);
    party.FindHost(party.bert);

    // Nothing waits between the throw and the join, so the guest comes in while the dice are
    // moving. It has to end up with the same dice as the host once they rest.
    const auto throwAndJoin = [&](RemotePad& guest) {
        party.host.CloseDialog();
        party.host.Throw();
        party.host.OpenConnectDialog();
        guest.Press(Party::JoinCaption);
        ASSERT_TRUE(party.WaitUntil([&] { return guest.IsJoined(); }));
        ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
        EXPECT_EQ(party.Differences(), "");
    };
    throwAndJoin(party.anna);  // while the dice move into play
    // With a die kept, Bert has to be given a round in which one die lies aside while the others
    // roll.
    party.host.TapDie(2);
    throwAndJoin(party.bert);  // while they roll
    EXPECT_TRUE(party.bert.Shows("Kitchen throws"));

    // Both know of the saved throws, so neither ends the round at the third roll.
    party.host.CloseDialog();
    // The third throw. With two saved throws in hand the round waits for another roll, where it
    // would otherwise wait for an entry.
    party.host.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");

    // Stopping must leave the dice as they are and the round open. The throw that follows is the
    // fourth and uses one of the two saved throws, so with one left the round again waits for a
    // next roll.
    const QString dice = party.host.Dice();
    party.host.OpenConnectDialog();
    party.host.Press("MultiUser_StopAdvertise");
    party.host.CloseDialog();
    party.Wait(0.5);
    EXPECT_EQ(party.host.Dice(), dice);
    party.host.Throw();
    EXPECT_TRUE(party.WaitForRound(WaitingForNextRoll));
}

TEST(SharedRollTest, ADeviceThatCannotPlayTheHostsGameLeavesAndTheOthersThrowOn) {
    Party party({.hasDice = true});
    // An entry of her own lets Anna's game be told from the host's when it is compared after the
    // failed join.
    party.anna.Hold(0, eCellType::Fifths);
    party.Wait(1.5);  // for the turn to move on
    const QString annas = party.anna.Sheets();
    party.StartHosting();
    party.Join(party.bert);
    // The host plays on from memory, but a file of its game has gone bad on its disk.
    QFile spoilt(party.host.DataFolder() + "/singleplayer1.dat");
    // The file is written only if it opened, and `noise` is 5 bytes, so a short write also stops
    // the test here.
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly) && spoilt.write("noise") == 5);
    // Closing flushes the bytes to the disk, where they have to be before Anna asks for the game.
    spoilt.close();

    party.FindHost(party.anna);
    party.anna.Press(Party::JoinCaption);
    ASSERT_TRUE(party.WaitUntil([&] { return party.anna.Shows("MultiUser_JoinFailed_Header"); }));
    EXPECT_FALSE(party.anna.IsJoined());
    EXPECT_EQ(party.anna.Sheets(), annas);
    EXPECT_THAT(party.anna.TakeErrors(), testing::Not(testing::IsEmpty()));

    party.host.CloseDialog();
    // A roll waits until the joined devices have their dice in place. A device that failed to join
    // must not be waited for, so throws by Bert and by the host both have to come to rest.
    ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.bert));
    party.host.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");
}

TEST(SharedRollTest, ADeviceThatJoinsAfterTheLastThrowCanEnterTheDice) {
    Party party({.hasDice = true});
    party.host.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    // The dice are taken before anyone joins, so the guests see no throw at all and can know the
    // dice only from the game that they are sent.
    party.host.Take();
    party.Gather();
    const QList<int> faces = party.host.Call([] {
        const std::vector<int> shown = Board().Faces();
        return QList(shown.begin(), shown.end());
    });
    party.anna.Hold(0, eCellType::Chance);
    EXPECT_EQ(party.Differences(), "");
    // Chance is the sum of the faces: 2, 3, 3, 5 and 6 would give 19. It is read at the host
    // although Anna entered it, so her device must have had the host's faces.
    EXPECT_EQ(party.host.Reads(0, eCellType::Chance).toInt(), std::accumulate(faces.begin(), faces.end(), 0));
}

/// On a near-square window: where a die lies as far over the Take button as the walls let it, a point of the button
/// under the die, and a point of the button beside it.
struct OverTake {
    // In world units, while the two points below are places in the window.
    QVector3D die;
    QPointF onDie;
    QPointF beside;
};

OverTake FindOverTake(RemotePad& device) {
    const QList<QPointF> points = device.Call([] {
        const DiceCamera& camera = *DiceBoardScreen::Instance()->diceCamera;
        const QRectF take = AreaIn(Here().Root(), DiceBoardScreen::Instance()->Strip()->button_Take);
        // Two opposite corners of the box floor, projected to the window, give the walls as a
        // rectangle. World x runs against window x, so the corner with positive x is the left one.
        const QRectF walls(camera.WorldToScreenPoint({RollBox::HalfWidth, 0, -RollBox::HalfWidth}),
                           camera.WorldToScreenPoint({-RollBox::HalfWidth, 0, RollBox::HalfWidth}));
        // A resting die has its centre FloorLevel above the floor, which is half its edge; here
        // that length is turned into window units.
        const double half = FloorLevel * DiceCamera::UnitsPerWorldUnit();
        // The die is centred on the button unless the left wall is in the way: with the wall at
        // 100, half a die of 40 and the button's centre at 120, x becomes 140. Its lower edge
        // stays 1 above the bottom wall.
        const QPointF middle(std::max(take.center().x(), walls.left() + half), walls.bottom() - half - 1);
        // The second point is 4 above the bottom wall, inside the die, whose edge is at 1. The
        // third is 4 above the button's lower edge and is clear of the die only where the button
        // reaches below the wall.
        return QList<QPointF>{middle, {middle.x(), walls.bottom() - 4}, {middle.x(), take.bottom() - 4}};
    });
    // The window point is turned into a point on the floor, and FloorLevel lifts the die's centre
    // to the height at which it rests.
    const QVector3D die = device.Call(
        [](QPointF middle) {
            return DiceBoardScreen::Instance()->diceCamera->ScreenToWorldPoint(middle) + QVector3D(0, FloorLevel, 0);
        },
        points[0]);
    return {die, points[1], points[2]};
}

/// On the host: puts the die down at rest there, as if it had rolled there.
void LayAtRest(RemotePad& host, int idx, QVector3D position) {
    host.Call(
        [](int index, QVector3D at) {
            MyPhysicsDie& die = *Board().PhysicsDice.at(index);
            // The die leaves play for the move and returns to it afterwards, so the order of these
            // three calls counts. It ends in play, showing a 1. The other devices learn of the new
            // place from the host, so callers wait before they look at it there.
            die.SetSaveBehavior();
            die.Place({at, DieSides::GetRotationForNumber(1)});
            die.SetPlayBehavior();
        },
        idx, position);
}

TEST(SharedRollTest, OnAWindowOfAnotherShapeThanTheHostsATapOnADieKeepsItAndTheButtonBesideItStillWorks) {
    Party party({.hasDice = true});
    party.Gather();
    // The host stands upright, where no die reaches its strip, so it sees no reason to move one.
    party.anna.Call([] { Here().Resize({800, 800}); });
    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    // Measured on Anna's device, whose square window puts the button where a die can reach it. The
    // same points would mean something else in the host's window.
    const OverTake over = FindOverTake(party.anna);

    // A tap where die 0 lies over the button keeps the die, on every device.
    LayAtRest(party.host, 0, over.die);
    party.Wait(0.5);
    party.anna.Call([](QPointF at) { Here().Tap(at); }, over.onDie);
    party.Wait(0.5);
    // The first die follows the colon in this text, and a bracket marks a kept die, so `: [` says
    // that die 0 is kept.
    for (RemotePad* device : party.Players())
        EXPECT_TRUE(device->Dice().contains(": [")) << device->Dice().toStdString();
    // The round has not moved on, so the tap went to the die and did not also press Take beneath
    // it.
    EXPECT_EQ(party.host.Round(), WaitingForNextRoll);

    // With die 1 lying there, a press on the rest of the button takes.
    LayAtRest(party.host, 1, over.die);
    party.Wait(0.5);
    party.anna.Call([](QPointF at) { Here().Tap(at); }, over.beside);
    ASSERT_TRUE(party.WaitForRound(Button_Take_Pressed_AllDiceAtSaveArea));
    EXPECT_EQ(party.Differences(), "");
}

TEST(SharedRollTest, ADieThatComesToRestUnderTheHostsStripSlidesClearOnEveryDevice) {
    Party party({.hasDice = true});
    party.Gather();
    party.host.Call([] { Here().Resize({800, 800}); });
    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    // Measured on the host this time, as it is the host's own strip that the die must get clear
    // of.
    const OverTake over = FindOverTake(party.host);

    LayAtRest(party.host, 0, over.die);
    party.Wait(1);
    // The slide is shown twice: a touch at the old point finds no die there any more, and the
    // die's position is no longer the one that it was given.
    EXPECT_TRUE(party.host.Call([](QPointF at) { return !DiceBoardScreen::Instance()->diceCamera->CheckDieTouch(at); },
                                over.onDie));
    EXPECT_NE(FirstDie(party.host), over.die);
    // The host's window alone calls for the slide, but the others have to follow it to exactly the
    // same place.
    for (RemotePad* device : {&party.anna, &party.bert})
        EXPECT_EQ(FirstDie(*device), FirstDie(party.host));
    EXPECT_EQ(party.Differences(), "");
}

TEST(SharedRollTest, DiceThatHaveBeenEnteredAreOfferedNowhereUntilTheNextRoll) {
    Party party({.hasDice = true});
    party.StartHosting();
    party.Join(party.anna);
    ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.anna));
    // Bert joins after the entry, so he sees neither the throw nor the entry happen and depends on
    // what the sent game says about the dice.
    party.Join(party.bert);
    party.host.CloseDialog();

    for (const auto& [who, device] : {std::pair{"where it was made", &party.anna},
                                      {"where it was passed on", &party.host},
                                      {"where the game came after it", &party.bert}}) {
        SCOPED_TRACE(who);
        // The turn is now with the second player, whose Chance is empty, so only the used dice
        // could make this an offer.
        EXPECT_FALSE(OffersDiceToTheSecondPlayer(*device));
    }
}

TEST(SharedRollTest, AnEntryTakenBackFromAnotherDeviceGivesItsDiceBackEverywhereToItsPlayerOnly) {
    Party party({.hasDice = true});
    party.Gather();
    ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.anna));
    const QString sum = party.host.Reads(0, eCellType::Chance);
    ASSERT_NE(sum, "");

    // Bert made neither the throw nor the entry, so the undo has to travel from him to the host
    // and on to Anna.
    party.bert.Call([] {
        Here().TapUndoButton();
        Here().Press("Button_Yes");
    });
    ASSERT_TRUE(party.WaitUntil([&] { return party.host.Reads(0, eCellType::Chance).isEmpty(); }));
    EXPECT_EQ(party.Differences(), "");
    for (RemotePad* device : party.Players()) {
        // A tap, unlike a hold, opens the popup without entering anything. The button must show
        // the old sum and nothing else; if it is missing, the empty list fails the comparison.
        const QStringList offered = device->Call([] {
            Here().Tap(0, eCellType::Chance);
            QQuickItem* button = Here().Named("dice value");
            const QStringList texts = button ? Here().Texts(button) : QStringList{};
            if (QQuickItem* close = Here().Named("close"))
                Here().Tap(close);
            return texts;
        });
        EXPECT_EQ(offered, QStringList{sum});
    }

    // Entering the returned dice must give the same sum as before and use them up again, so that
    // the second player is offered nothing.
    party.anna.Hold(0, eCellType::Chance);
    ASSERT_TRUE(party.WaitUntil([&] { return party.host.Reads(0, eCellType::Chance) == sum; }));
    EXPECT_EQ(party.Differences(), "");
    for (RemotePad* device : party.Players()) {
        EXPECT_FALSE(OffersDiceToTheSecondPlayer(*device));
    }
}

TEST(SharedRollTest, AfterTwoUndosInARowTheEarlierPlayerIsOfferedTheLaterPlayersDiceOnNoDevice) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        SCOPED_TRACE(int(type));
        // A sheet game shows the active player's sheet.
        const auto columnOf = [type](int player) { return type == eGameType::Yatzy ? player : 0; };
        Party party({.type = type, .players = 3, .hasDice = true});
        party.Gather();
        ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.anna, columnOf(0)));
        ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.bert, columnOf(1)));

        // Bert takes back player 1's entry and then the host takes back player 0's. After each
        // undo all devices must have the turn with that player and the Chance cell empty before
        // the next one begins.
        for (const auto& [device, player] : {std::pair{&party.bert, 1}, {&party.host, 0}}) {
            device->Call([] { Here().Undo("menu"); });
            ASSERT_TRUE(party.WaitUntil([&] {
                return std::ranges::all_of(party.Players(), [&](RemotePad* each) {
                    return each->Call([] { return Here().ActivePlayer(); }) == player &&
                           each->Reads(columnOf(player), eCellType::Chance).isEmpty();
                });
            }));
        }
        EXPECT_EQ(party.Differences(), "");
        // The dice thrown last were player 1's. Player 0 has the turn again and an empty Chance,
        // but must not get them.
        for (RemotePad* device : party.Players())
            EXPECT_FALSE(OffersDice(*device, 0));
        // Asking for an offer holds a cell, which could make an entry, so the devices are compared
        // once more.
        EXPECT_EQ(party.Differences(), "");
    }
}

TEST(SharedRollTest, AThrowThatArrivesTogetherWithTheEntryBeforeItStillRolls) {
    Party party({.hasDice = true, .autoAdvance = 1});
    party.Gather();
    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    party.anna.Take();
    // From here to her second throw only Anna gets frames. The 70 after the entry let the turn
    // move on with her, while the host stands still and then finds the entry and the throw waiting
    // together.
    party.anna.Frames(60);
    party.anna.Hold(0, eCellType::Chance);
    party.anna.Frames(70);
    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(Rolling));
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");
    EXPECT_TRUE(party.anna.MayThrow());
}

TEST(SharedRollTest, OnlyTheHostPlaysTheComputerAndAllSeeItsTurn) {
    Party party({.hasDice = true, .hasComputer = true});
    party.Gather();
    // Gives the turn to the computer, which is player 1, from a joined device.
    party.anna.Call([] { Here().TapName(1); });
    party.Wait(0.2);
    // A person's throw in the computer's turn must not count. Were it to, the devices or the
    // counts of rolls below would no longer match.
    party.bert.Throw();  // before the computer's first throw
    ASSERT_TRUE(party.WaitUntil([&] { return party.host.Call([] { return Here().ActivePlayer() == 0; }); }));
    ASSERT_TRUE(party.WaitForRound(WaitingForFirstRoll));

    EXPECT_EQ(party.Differences(), "");
    // Exactly one filled cell, as `row=value`, stands on the computer's sheet: it played one turn
    // and made one entry.
    EXPECT_THAT(party.anna.Sheets().toStdString(), testing::ContainsRegex("computer=True saved 0: [0-9]+=[0-9]+\n"));
    EXPECT_EQ(party.anna.CountLogged("Start_AI") + party.bert.CountLogged("Start_AI"), 0);
    // As many rolls ended at Anna as were begun, so she saw each of the computer's rolls through.
    EXPECT_EQ(party.anna.CountLogged("RpcEndRoll"), party.anna.CountLogged("RpcButton_Roll_Pressed"));
    EXPECT_EQ(party.anna.CountLogged("Player.TargetInitializeClient"), 1);
}

TEST(SharedRollTest, TheDiceOfAComputerWhoseTurnEndsInMidRollCanBeEnteredOnNoDevice) {
    // The ways differ in who ends the turn and how. None of the functions captures anything, so
    // plain function pointers hold them.
    const struct {
        const char* way;
        void (*end)(Party&);
    } cases[]{
        {"stopped at the host",
         [](Party& party) {
             party.host.Call([] {
                 Here().Tap(1, eCellType::Chance);
                 Here().Press("Button_Yes");
             });
         }},
        // Then the dice are offered to anyone, whoever threw them: only the board that is cleared takes them away.
        {"stopped at the host, once anyone may enter anywhere",
         [](Party& party) {
             party.host.Call([] {
                 Here().Set([](Yatzy_Settings& rules) { rules.SetAllowEntryInActivePlayerColumnOnly(false); });
                 Here().Tap(1, eCellType::Chance);
                 Here().Press("Button_Yes");
             });
         }},
        {"undone at a joined device", [](Party& party) { party.bert.Call([] { Here().Undo("menu"); }); }},
        // As a tap on the name does.
        {"another player at a joined device",
         [](Party& party) { party.anna.Call([] { Here().Game().ActivatePlayer(0); }); }},
    };
    for (const auto& [way, end] : cases) {
        SCOPED_TRACE(way);
        Party party({.hasDice = true, .hasComputer = true});
        party.Gather();
        // Anna's entry for player 0 passes the turn to the computer, so the dice thrown next are
        // the computer's.
        ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.anna));
        ASSERT_TRUE(party.WaitUntil([&] { return party.host.Round() == WaitingForNextRoll; }));
        party.Wait(0.2);
        // Unless the computer's dice are known at Anna by now, the check that they are not offered
        // there would prove nothing.
        ASSERT_TRUE(party.anna.Call([] { return GetThrowResult::HasThrow(); }));

        end(party);
        ASSERT_TRUE(party.WaitUntil([&] { return party.anna.Call([] { return Here().ActivePlayer() == 0; }); }));
        party.Wait(0.5);
        // Asks for Fourths, because player 0's Chance was filled by the entry above and OffersDice
        // would take its value for an offer.
        for (RemotePad* device : party.Players()) {
            EXPECT_FALSE(OffersDice(*device, 0, eCellType::Fourths));
        }
        EXPECT_EQ(party.Differences(), "");
    }
}

TEST(SharedRollTest, TheOthersOnlyWatchTheHostsTutorialAndGetTheGameBackAfterIt) {
    Party party({.hasDice = true});
    party.Gather();
    ASSERT_NO_FATAL_FAILURE(EnterOneThrow(party, party.anna));
    const QString game = party.host.Sheets();

    party.host.Call([] { GameController_DiceTutorial::Instance()->StartTutorial(); });
    party.Wait(0.5);
    // A throw by a guest must do nothing during the tutorial, so two seconds later the host still
    // waits for the first roll.
    party.anna.Throw();
    party.Wait(2);
    EXPECT_EQ(party.host.Round(), WaitingForFirstRoll);
    EXPECT_EQ(party.Differences(), "");

    party.host.Call([] { GameController_DiceTutorial::Instance()->StopTutorial(); });
    party.Wait(0.5);
    // The host's game from before the tutorial has to be back at Bert, and his throw then shows
    // that guests may play again.
    EXPECT_EQ(party.bert.Sheets(), game);
    party.bert.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");
}

/// Presses Throw, holds a cell and taps another, and asks to undo with the arrow, from the menu and in the history,
/// all in the device's own time. Tells what was heard, and whether each press said that the device is joining.
QStringList TryToPlay(RemotePad& device) {
    // All the presses are made in one Call. The test drives no other device until it returns, so
    // the whole series meets the same stage of the join.
    return device.Call([] {
        Pad& pad = Here();
        QStringList heard;
        const auto press = [&](const std::function<void()>& action) {
            pad.sounds.clear();
            action();
            // The reason given must be the joining and not whose turn it is. A press without that
            // reason is heard as `refused without a word`, which fails the comparison.
            const bool isExplained = pad.Shows("Prohibited_Joining") && !pad.Shows("Prohibited_NotYourTurn");
            const bool isAsked = pad.Shows("Undo_Header");
            heard << pad.sounds.join(' ') + (isExplained ? "" : " without a word") + (isAsked ? " and a question" : "");
            // A question that did come up is answered here, so that it does not cover the cells
            // and buttons of the next press.
            if (isAsked)
                pad.Press(pad.Shows("Button_Yes") ? "Button_Yes" : "Button_OK");
        };
        press([&] { pad.Tap(DiceBoardScreen::Instance()->Strip()->button_Throw); });
        press([&] { pad.Hold(0, eCellType::Sixes); });
        press([&] { pad.Tap(0, eCellType::Chance); });
        press([&] { pad.TapUndoButton(); });
        press([&] { pad.Menu("undo"); });
        pad.Menu("history");
        // Both branches add one entry, so the list has six whether or not there is something to
        // undo. The cast gives the second branch the void type of the first.
        pad.Shows("History_Undo") ? press([&] { pad.Press("History_Undo"); }) : void(heard << "nothing left to undo");
        pad.Tap(pad.Named("close"));
        return heard;
    });
}

TEST(SharedRollTest, FromTheJoinPressUntilTheHostsGameIsShownOrTheJoinFailsNothingIsPlayed) {
    Party party({.hasDice = true});
    party.anna.Hold(0, eCellType::Fifths);
    party.anna.Call([] {
        Here().Set([](Yatzy_Settings& settings) {
            // The dice setting gives Anna a Throw button of her own to press, and the sound
            // setting makes a refusal heard.
            settings.SetInAppDicePlay(true);
            settings.SetPlayWarningSounds(true);
        });
    });
    const QString annas = party.anna.Sheets();
    const QStringList refused(6, "refused");

    party.StartHosting();
    party.FindHost(party.anna);
    party.anna.Press(Party::JoinCaption);
    EXPECT_EQ(TryToPlay(party.anna), refused);
    ASSERT_TRUE(party.WaitUntil([&] { return party.anna.IsJoined(); }));
    EXPECT_EQ(party.Differences(), "");
    party.anna.Throw();
    ASSERT_TRUE(party.WaitForRound(WaitingForNextRoll));
    EXPECT_EQ(party.Differences(), "");

    party.anna.OpenConnectDialog();
    party.anna.Press("MultiUser_Disconnect");
    ASSERT_TRUE(party.WaitUntil([&] { return !party.anna.IsJoined(); }));
    EXPECT_EQ(party.anna.Sheets(), annas);

    party.FindHost(party.anna);
    // With its dialog closed the host takes nobody in, so this second join has to fail.
    party.host.CloseDialog();
    party.anna.Press(Party::JoinCaption);
    // The game came back from its visit with no history.
    QStringList refusedWithoutHistory = refused;
    refusedWithoutHistory.back() = "nothing left to undo";
    EXPECT_EQ(TryToPlay(party.anna), refusedWithoutHistory);
    ASSERT_TRUE(party.WaitUntil([&] { return party.anna.Shows("MultiUser_JoinFailed_Header"); }));
    party.anna.Press("Button_OK");
    EXPECT_EQ(party.anna.Sheets(), annas);
    party.anna.Hold(1, eCellType::Sixes);  // the turn is with the player after the one who entered
    EXPECT_TRUE(party.anna.Shows("DiceButton_Empty"));
}

TEST(SharedRollTest, AWholeGameEndsOnEveryDeviceAndOnlyTheHostRecordsIt) {
    Party party({.type = eGameType::YahtzeeForced, .players = 1, .hasDice = true, .savesThrows = true});
    party.Gather();
    WholeGame game(party, 1);
    ASSERT_TRUE(game.Play());
    EXPECT_EQ(game.differences, "");
    for (RemotePad* device : party.Players()) {
        EXPECT_TRUE(device->Call([] { return GameController_EndGameModalPanel::Instance()->IsOpen(); }));
        // Compares two truths: the statistics file must exist at the host and must be absent on
        // each joined device.
        EXPECT_EQ(QFile::exists(device->DataFolder() + "/yatzystatistics.dat"), device == &party.host);
    }
}

}  // namespace
