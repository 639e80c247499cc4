/*
 * Plays the two tutorials, for the dice and for the network, through the real screen and checks
 * that the player's own game is untouched afterwards. Pupil starts a game with one entry, follows
 * the steps by their topics and checks each popup's text and place; ExpectOwnGameBack then looks
 * for that entry again. The tours take the whole way in several languages and screen shapes. The
 * other tests break off, refuse, turn or disturb a tutorial at a chosen step, so they depend on
 * the order of the steps that the tours spell out.
 */
#include <gmock/gmock.h>

#include "game/GameRouter.h"
#include "game/entry/GameController_DiceButtonPanel.h"
#include "game/entry/GameController_DiceModalPanel.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "pad/ComputerPad.h"
#include "pad/DicePad.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"
#include "storage/saves/BackupRestore.h"

using enum eCellType;
using testing::IsEmpty;

namespace {

/// The app with a game under way, and a pupil who does as the tutorials say.
class Pupil : public DicePad {
public:
    explicit Pupil(eGameType type = eGameType::Yatzy) : DicePad(Started) {
        Set([&](Yatzy_Settings& settings) {
            settings.SetGameType(type);
            settings.SetNumberOfPlayers(3);
            settings.SetAutoAdvance(0);
        });
        // This entry marks the pupil's own game and passes the turn to player 1. ExpectOwnGameBack
        // relies on both.
        Hold(0, Ones);
    }

    void StartDiceTutorial() {
        GameController_SettingsModalPanel::Instance()->OpenSettingsPanel();
        Tap(Named("diceTab"));
        Press("Settings_Tutorial_Start");
    }

    void StartNetworkTutorial() {
        Connect().OpenPanel();
        Tap(Named("tutorial"));
    }

    /// Checks that the popup tells `Tutorial_TOPIC_Message`, legibly and clear of what is framed or pointed at.
    void Sees(const QString& topic, QQuickItem* framed = nullptr, const std::vector<QQuickItem*>& pointedAt = {}) {
        SCOPED_TRACE(topic.toStdString());
        Wait(0.6);
        // Of the topics, only SwipeToSkin has a text of its own for a tall screen,
        // Tutorial_SwipeToSkin_Message_Portrait.
        const QString suffix = topic == "SwipeToSkin" && !IsLandscape() ? "_Portrait" : "";
        ASSERT_TRUE(Named("tutorialPopup"));
        // Only the start is compared, because the popup's texts are joined and others may follow
        // the message.
        EXPECT_THAT(Texts(Named("tutorialPopup")).join('\n').toStdString(),
                    testing::StartsWith(Translate("Tutorial_" + topic + "_Message" + suffix).toStdString()));
        EXPECT_THAT(BadTexts(), IsEmpty());
        const QRectF popup = Area(Named("tutorialPopup"));
        EXPECT_TRUE(Root()->boundingRect().contains(popup));
        if (framed) {
            ASSERT_TRUE(framed->isVisible() && Named("tutorialFrame"));
            // The frame may be up to 8 units off the centre of what it frames, but the popup may
            // not overlap the framed item at all.
            EXPECT_LT(QLineF(Area(Named("tutorialFrame")).center(), Area(framed).center()).length(), 8);
            EXPECT_FALSE(popup.intersects(Area(framed)));
        }
        for (QQuickItem* button : pointedAt)
            EXPECT_TRUE(button->isVisible() && HasArrowAt(button) && !popup.intersects(Area(button)));
        // The counter rises before it is used and numbers the pictures in the order of the steps:
        // the first of a tour in English on a tall screen is en-tall-01-Welcome.
        Photograph(
            Format("{0}-{1}-{2:02}-{3}", (*this)->Texts().Language(), IsLandscape() ? "wide" : "tall", ++stage, topic));
    }

    void Next() { Tap(Named("tutorialNext")); }
    void MovesOn(const QString& topic, QQuickItem* framed = nullptr, const std::vector<QQuickItem*>& pointedAt = {}) {
        Sees(topic, framed, pointedAt);
        Next();
    }
    // For a step without a Next button, which only the framed control itself completes.
    void Presses(const QString& topic, QQuickItem* framed) {
        Sees(topic, framed);
        EXPECT_FALSE(Named("tutorialNext"));
        Tap(framed);
    }

    // Ends just before the second throw. A call marked as locked must change nothing, which shows
    // in the next line still finding the step that was on screen before the call.
    void FollowToTheSecondThrow() {
        MovesOn("Welcome");
        MovesOn("PlayArea");
        Throw();  // locked
        MovesOn("SaveArea", Strip().saveArea);
        // Sees instead of MovesOn, as the throw itself leads on from here. The same goes for the
        // taps on the dice below.
        Sees("ThrowButton", Strip().button_Throw, {Strip().button_Throw});
        Throw();
        MovesOn("Nudge");
        Sees("TapToSave");
        // The first tap saves die 2 and the second brings it back, each completing a step.
        TapDie(2);
        Sees("TapToReenable");
        TapDie(2);
        EXPECT_FALSE(Strip().button_Throw->IsInteractable());
        MovesOn("RemoteRoll", nullptr, {Strip().button_Throw, Strip().button_Take});
        MovesOn("SwipeToSkin");
        Take();  // locked
        MovesOn("Take", nullptr, {Strip().button_Take});
        Sees("MoveAllToSave");
        for (int die = 0; die < std::ssize(Board().PhysicsDice); ++die)
            TapDie(die);
        Register();  // locked
        MovesOn("RegisterEnabled", nullptr, {Strip().button_Register});
        Sees("Make3Throws");
        // Every die was saved above, so this tap releases die 0 for the throws that follow.
        TapDie(0);
    }

    // Two throws here and the one in FollowToTheSecondThrow make the three of a round; the locked
    // one does not count.
    void FollowToTheSuggestion() {
        FollowToTheSecondThrow();
        Throw();
        Throw();
        MovesOn("EndRound");
    }

    void ExpectOwnGameBack() {
        Wait(0.1);
        EXPECT_FALSE(Named("tutorialPopup") || Named("tutorialFrame") || Named("tutorialArrow"));
        EXPECT_EQ(Cell(0, Ones).CurrentValue, Cell(0, Ones).DefaultValue());
        // Chance is where the tutorial has its pupil enter the dice, so a value here would have
        // leaked from the tutorial's game into the own one.
        EXPECT_EQ(Cell(0, Chance).CurrentValue, std::nullopt);
        EXPECT_EQ(ActivePlayer(), 1);
        // The own game is parked in this file during a tutorial, and the file has to be gone once
        // the game is back.
        EXPECT_FALSE(BackupRestore::Exists(BackupRestore::ClientFile));
        EXPECT_FALSE(device.hasQuit);
    }

    static GameController_ConnectModalPanel& Connect() { return *GameController_ConnectModalPanel::Instance(); }

private:
    bool IsLandscape() const { return Root()->width() > Root()->height(); }
    QRectF Area(const QQuickItem* item) const { return AreaIn(Root(), item); }

    bool HasArrowAt(const QQuickItem* button) const {
        return std::ranges::any_of(FindAll<UiImage>(Root()), [&](const UiImage* arrow) {
            // An arrow points along its own downward axis, and mapToItem takes its rotation into
            // account. The point tested lies 50 units beyond its tip: an upright arrow of 40 by 60
            // at (100, 200) has to find the button at (120, 310).
            const QPointF ahead = arrow->mapToItem(Root(), {arrow->width() / 2, arrow->height() + 50});
            return arrow->objectName() == "tutorialArrow" && arrow->isVisible() && Area(button).contains(ahead);
        });
    }

    int stage = 0;
};

class TutorialTour : public testing::TestWithParam<std::tuple<std::string, QSize>> {
protected:
    // The pupil's game is already under way when the language and the size change, so the tours
    // also cover a switch in a running app.
    TutorialTour() {
        pad->Texts().SetLanguage(QString::fromStdString(std::get<0>(GetParam())));
        pad.Resize(std::get<1>(GetParam()));
    }

    Pupil pad;
};

// Three languages by two screen shapes make six runs of each tour.
INSTANTIATE_TEST_SUITE_P(Everywhere, TutorialTour,
                         testing::Combine(testing::Values("en", "sv", "de"),
                                          testing::Values(Pad::Portrait, Pad::Landscape)));

TEST_P(TutorialTour, TheDiceTutorialLeadsThroughARoundAndGivesTheGameBack) {
    pad.StartDiceTutorial();
    // The tutorial plays on a sheet of its own, where the pupil's entry in Ones is missing.
    EXPECT_EQ(pad.Cell(0, Ones).CurrentValue, std::nullopt);
    pad.FollowToTheSuggestion();
    // Had this tap reached the cell, the Suggestion step would not be the one found next.
    pad.Tap(0, Twos);  // shielded
    pad.Presses("Suggestion", pad.Cell(0, Chance).view);
    pad.Presses("SuggestionPopup", GameController_DiceButtonPanel::Instance()->diceValueButton);
    EXPECT_NE(pad.Cell(0, Chance).CurrentValue, std::nullopt);
    pad.MovesOn("EndTutorial");

    pad.ExpectOwnGameBack();
    pad.Throw();
    // The three throws of the tutorial must not count in the own game, where this is the first.
    EXPECT_EQ(pad.Board().rollState.NumberOfRollsMade, 1);
}

TEST_P(TutorialTour, TheNetworkTutorialHostsAndJoinsWithoutTheNetwork) {
    // The tutorial uses the real dialog's name field, so the name is kept to compare it at the
    // end.
    const QString ownName = pad.Settings().NetworkName();
    pad.StartNetworkTutorial();
    GameController_ConnectModalPanel& dialog = pad.Connect();
    for (const char* topic : {"Net_Welcome", "Net_AllSeeTheSame", "Net_ProtocolOwner"})
        pad.MovesOn(topic);
    pad.MovesOn("Net_Name", dialog.nameField);
    pad.MovesOn("Net_ConnectButtons1", dialog.connectNoServersPanel);
    pad.Presses("Net_ConnectButtons2", dialog.advertiseButton);
    // The page for advertising is on show, yet nothing was really advertised. The same check
    // follows the pretended joining below.
    EXPECT_FALSE(MyNetworkManager::Instance()->IsNetworkActive());
    pad.MovesOn("Net_AdvertisePage1", dialog.advertisePageText);
    pad.MovesOn("Net_AdvertisePage2", dialog.clientsListPanel->Rows().value(0));
    pad.Presses("Net_StopAdvertise", dialog.stopAdvertiseButton);
    pad.Presses("Net_ConnectToServer", dialog.connectButtons.front());
    EXPECT_FALSE(MyNetworkManager::Instance()->IsNetworkActive());
    pad.MovesOn("Net_MenuIcon", pad.Game().Headers[0]->icon);
    pad.Presses("Net_DisconnectFromServer", dialog.disconnectButton);
    // Disconnecting leads on to the settings, over which the remaining steps are told.
    EXPECT_TRUE(pad.Named("gameTab"));
    for (const char* topic : {"Net_SameRules", "Net_Appearence", "Net_EndTutorial"})
        pad.MovesOn(topic);

    pad.ExpectOwnGameBack();
    EXPECT_FALSE(pad.Named("gameTab") || dialog.connectButtons.front()->isVisible());
    EXPECT_EQ(dialog.nameField->Text(), ownName);
    // The connect dialog that the tutorial was started from is still open underneath, and closing
    // it must leave no popup behind.
    pad.Tap(pad.Named("close"));
    EXPECT_FALSE(pad.Game().popupOpen);
}

TEST(DiceTutorial, TheBackKeyEndsItWhileTheDiceRoll) {
    Pupil pad;
    pad.StartDiceTutorial();
    pad.FollowToTheSecondThrow();
    // A bare tap on the button, so that the Escape arrives while the dice are still rolling.
    pad.Tap(pad.Strip().button_Throw);
    pad.Key(Qt::Key_Escape);
    pad.ExpectOwnGameBack();

    pad.Throw();
    // Take was locked during the tutorial; that it now saves every die shows that the lock went
    // with it.
    pad.Take();
    EXPECT_TRUE(pad.Board().AllPhysDieSaved());
    EXPECT_FALSE(pad.Named("tutorialPopup"));
    // With no tutorial left to end, the same key now quits the app.
    pad.Key(Qt::Key_Escape);
    EXPECT_TRUE(pad.device.hasQuit);
}

TEST(DiceTutorial, TheBackKeyTakesTheEntryPopupAwayToo) {
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Escape}) {
        Pupil pad;
        pad.StartDiceTutorial();
        pad.FollowToTheSuggestion();
        // Opens the entry popup over the tutorial, and a single key press has to close both.
        pad.Tap(0, Chance);
        ASSERT_TRUE(GameController_DiceModalPanel::Instance()->IsOpen());
        pad.Key(key);
        EXPECT_FALSE(GameController_DiceModalPanel::Instance()->IsOpen());
        pad.ExpectOwnGameBack();
    }
}

TEST(DiceTutorial, AForcedOrASheetGameCanBeFinishedEvenByHoldingTheCell) {
    // Forced order leaves only its first row, Ones, to suggest, while the sheet game is led to
    // Chance.
    for (const auto& [type, row] : {std::pair(eGameType::MaxiForced, Ones), {eGameType::YahtzeeSheet, Chance}}) {
        Pupil pad(type);
        pad.StartDiceTutorial();
        pad.FollowToTheSuggestion();
        pad.TurnDice({1, 1, 2, 4, 6});
        pad.Sees("Suggestion", pad.Cell(0, row).view);
        // Holding enters the value at once, so the SuggestionPopup step is skipped and the end has
        // to follow directly.
        pad.Hold(0, row);
        pad.Sees("EndTutorial");
    }
}

TEST(DiceTutorial, ItFollowsATurnOfTheDevice) {
    Pupil pad;
    pad.StartDiceTutorial();
    // Three steps, Welcome, PlayArea and SaveArea, lie before ThrowButton.
    for (int stage = 1; stage < 4; ++stage)
        pad.Next();
    pad.Resize(Pad::Landscape);
    pad.Sees("ThrowButton", pad.Strip().button_Throw, {pad.Strip().button_Throw});
    pad.Throw();
    pad.Sees("Nudge");
}

TEST(DiceTutorial, TheComputerSitsItOutAndThenPlaysItsTurn) {
    ComputerPad pad(eGameType::Yatzy, 2, 1);
    pad.Pass();
    pad.Wait(1);
    GameController_DiceTutorial::Instance()->StartTutorial();
    // Long enough for the computer, whose turn it is, to have played if the tutorial did not hold
    // it back.
    pad.Wait(20);
    EXPECT_EQ(pad.Entries(1), 0);
    EXPECT_EQ(pad.Board().rollState.EState, RollState::eState::WaitingForFirstRoll);

    pad.Key(Qt::Key_Escape);
    EXPECT_TRUE(pad.WaitUntil([&] { return pad.Entries(1) == 1; }));
}

TEST(DiceTutorial, ItDoesNotStartWhenTheGameCannotBeParked) {
    Pupil pad;
    // Only writing the parked game fails. The name is compared by its start because the file's
    // name also carries an extension.
    pad->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
        if (operation == DataFolder::eOperation::Write && name.startsWith(BackupRestore::ClientFile))
            throw FileError("the disk is full");
    };
    pad.StartDiceTutorial();
    EXPECT_TRUE(pad.Shows("Tutorial_Refused_NotParked"));
    EXPECT_FALSE(pad.Board().TutorialRunning);
    EXPECT_NE(pad.Cell(0, Ones).CurrentValue, std::nullopt);
    // Takes the expected errors out of the pad, leaving its list empty.
    EXPECT_THAT(std::exchange(pad.errors, {}), testing::Not(IsEmpty()));
}

/// Every file of the app's data folder.
std::map<QString, QByteArray> Contents(const Pad& pad) {
    std::map<QString, QByteArray> contents;
    const DataFolder folder(pad.Folder());
    for (const QString& name : folder.List("*"))
        contents[name] = folder.Read(name);
    return contents;
}

TEST(DiceTutorial, ItChecksThatItCanStartBeforeItSwitchesTheDiceOn) {
    Pupil pad;
    pad.Set([](Yatzy_Settings& settings) {
        settings.SetInAppDicePlay(false);
        settings.SetPlayAgainstDevice(true);  // which the dice would bring to the table
    });
    // Taken before the start is tried, to show that a refusal leaves every file byte for byte as
    // it was.
    const auto before = Contents(pad);
    pad->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
        if (operation == DataFolder::eOperation::Write && name.startsWith(BackupRestore::ClientFile))
            throw FileError("the disk is full");
    };
    pad.StartDiceTutorial();
    EXPECT_TRUE(pad.Shows("Tutorial_Refused_NotParked"));
    EXPECT_FALSE(pad.Settings().InAppDicePlay());
    EXPECT_EQ(pad.Settings().NumberOfPlayers(), 3);
    EXPECT_EQ(Contents(pad), before);
    EXPECT_THAT(std::exchange(pad.errors, {}), testing::Not(IsEmpty()));
    pad.Press("Button_OK");

    pad->Files().BeforeOperation = {};
    pad.StartDiceTutorial();
    EXPECT_TRUE(pad.Board().TutorialRunning && pad.Settings().InAppDicePlay());
    // The computer joins only after the tutorial: three players during it, and then the computer's
    // name as the fourth, at index 3.
    EXPECT_EQ(pad.Settings().NumberOfPlayers(), 3);
    pad.Key(Qt::Key_Escape);
    pad.ExpectOwnGameBack();
    EXPECT_TRUE(pad.Settings().InAppDicePlay());
    EXPECT_EQ(pad.NameOf(3), pad.Settings().AIName());
}

TEST(DiceTutorial, AGameThatCannotComeBackAfterItIsKeptAndNothingTakesItsPlace) {
    Pupil pad;
    pad.StartDiceTutorial();
    // Parking succeeds here, and only reading the game back fails.
    pad->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
        if (operation == DataFolder::eOperation::Read && name.startsWith(BackupRestore::ClientFile))
            throw FileError("the card was taken out");
    };
    pad.Key(Qt::Key_Escape);
    EXPECT_TRUE(pad.Shows("ParkedGame_Kept_Header"));
    EXPECT_THAT(std::exchange(pad.errors, {}), testing::Not(IsEmpty()));
    pad.Press("Button_OK");
    pad->Files().BeforeOperation = {};
    const QByteArray parked = pad->Files().Read(BackupRestore::ClientFile + BackupRestore::Extension);

    // A second tutorial or a joined game would need the same file for parking, so both must be
    // refused while it holds the game.
    pad.StartDiceTutorial();
    EXPECT_TRUE(pad.Shows("Tutorial_Refused_NotParked"));
    pad.Press("Button_OK");
    pad.Connect();
    MyNetworkManager::Instance()->Join({.Name = "Kitchen", .uri = "tcp://127.0.0.1:1"});
    pad.Frame();
    EXPECT_TRUE(pad.Shows("MultiUser_JoinFailed_Header"));
    EXPECT_FALSE(MyNetworkManager::Instance()->IsNetworkActive());
    pad.Press("Button_OK");
    EXPECT_EQ(pad->Files().Read(BackupRestore::ClientFile + BackupRestore::Extension), parked);

    // The restart finds the parked game, brings it back and removes the file.
    pad.Restart();
    EXPECT_FALSE(pad.Game().popupOpen);
    EXPECT_EQ(pad.Cell(0, Ones).CurrentValue, pad.Cell(0, Ones).DefaultValue());
    EXPECT_FALSE(BackupRestore::IsGameParked());
}

TEST(DiceTutorial, ItDoesNotStartOnAJoinedDevice) {
    Pupil pad;
    struct Joined : GameRouter {
        bool IsClientConnectedToHost() const override { return true; }
    } joined;
    GameRouter::Provide(&joined);
    GameController_DiceTutorial::Instance()->StartTutorial();
    // Put back at once, since `joined` lives on this test's stack and must not stay the router
    // beyond it.
    GameRouter::Provide(MyNetworkManager::Instance());
    pad.Frame();
    EXPECT_TRUE(pad.Shows("Tutorial_Refused_Joined"));
    EXPECT_NE(pad.Cell(0, Ones).CurrentValue, std::nullopt);
}

TEST(NetworkTutorial, TheBackKeyBringsBackTheRealDialogTheMenuIconAndTheDice) {
    Pupil pad;
    pad.Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(true); });
    const Sprite alone = pad.Game().Headers[0]->icon->GetSprite();
    pad.StartNetworkTutorial();
    // Ten taps lead to the eleventh step, Net_MenuIcon, where the icon shows the pretended
    // connection. A step without a Next button is completed by tapping what is framed.
    for (int stage = 1; stage < 11; ++stage) {
        pad.Tap(pad.Named(pad.Named("tutorialNext") ? "tutorialNext" : "tutorialFrame"));
        pad.Wait(0.6);
    }
    EXPECT_NE(pad.Game().Headers[0]->icon->GetSprite(), alone);
    EXPECT_FALSE(pad.Game().diceCamera->isVisible());

    pad.Key(Qt::Key_Escape);
    pad.ExpectOwnGameBack();
    EXPECT_EQ(pad.Game().Headers[0]->icon->GetSprite(), alone);
    EXPECT_TRUE(pad.Game().diceCamera->isVisible());
    EXPECT_TRUE(pad.Connect().advertiseButton->isVisible() && pad.Connect().nameField->IsInteractable());
}

TEST(NetworkTutorial, EscapeEndsItAlsoOverTheSettingsWhereTheBackKeyQuits) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        Pupil pad;
        pad.StartNetworkTutorial();
        // Twelve taps, one past the disconnecting, lead to Net_SameRules, which is told over the
        // settings.
        for (int stage = 1; stage < 13; ++stage) {
            pad.Tap(pad.Named(pad.Named("tutorialNext") ? "tutorialNext" : "tutorialFrame"));
            pad.Wait(0.6);
        }
        ASSERT_TRUE(pad.Named("gameTab"));

        pad.Key(key);
        pad.Wait(0.1);
        EXPECT_EQ(pad.device.hasQuit, key == Qt::Key_Back);
        if (key == Qt::Key_Back)
            continue;
        pad.ExpectOwnGameBack();
        EXPECT_FALSE(pad.Named("gameTab"));
        EXPECT_TRUE(pad.Connect().advertiseButton->isVisible() && pad.Connect().nameField->IsInteractable());
        // The connect dialog is an ordinary one again, so another Escape closes it.
        pad.Key(key);
        EXPECT_FALSE(pad.Connect().IsOpen());
        EXPECT_FALSE(pad.Game().popupOpen);
    }
}

}  // namespace
