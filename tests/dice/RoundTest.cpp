/*
 * Tests a whole round on the board, from the first throw to the registration, with presses that
 * come at awkward moments. Throw and Rest let the dice come to rest, while tests about overlapping
 * moves leave Rest out between two presses on purpose. SetRollAllowed hands the board on to the
 * next turn. The tests use a Table either as their fixture or as a fresh local one for each case
 * or seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "dice/Table.h"

using enum RollState::eState;
using testing::ElementsAre;
using testing::IsEmpty;
using Board = GameController_DiceThrower;

namespace {

class Round : public testing::Test, public Table {
protected:
    // Makes a test on this fixture fail for any error noted on the way, even if its own
    // expectations hold.
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    // The taps follow each other without a pause, so the five dice move at the same time. A tap
    // toggles: a saved die would go back.
    void TapAll() {
        for (int idx = 0; idx < 5; ++idx)
            Tap(idx);
        Rest();
    }
};

TEST_F(Round, HasThreeRollsAndThenGathersTheDice) {
    // The spies must exist before the first throw, or they would miss its signals.
    QSignalSpy rolls(board, &Board::RollFinishedEvent);
    QSignalSpy rounds(board, &Board::RoundFinishedEvent);
    for (const auto after : {WaitingForNextRoll, WaitingForNextRoll, WaitingForRegistration}) {
        ASSERT_TRUE(Throw());
        EXPECT_EQ(State(), after);
        // The shield is up between rolls only and gone once the third roll has ended the round.
        EXPECT_EQ(board->Controls().shieldShown, after == WaitingForNextRoll);
    }
    EXPECT_EQ(rolls.count(), 3);
    EXPECT_EQ(rounds.count(), 1);
    EXPECT_EQ(roundEndSuggestions, 1);
    EXPECT_TRUE(board->AllPhysDieSaved());
    EXPECT_FALSE(board->Controls().Throw.shown);
    EXPECT_THAT(sounds, testing::Contains(QString("dice-1")));
}

TEST(Throws, AreRepeatedByTheirSeed) {
    // Each call builds a table of its own, so nothing but the seed can carry over.
    const auto faces = [](quint32 seed) {
        Table table(seed);
        table.Throw();
        table.Throw();
        return table.board->Faces();
    };
    EXPECT_EQ(faces(7), faces(7));
    EXPECT_NE(faces(7), faces(8));
}

TEST(Throws, NumberThreePlusTheSavedOnesExceptInTheTutorial) {
    const struct {
        bool allowed, tutorial;
        // With two saved throws, 3 + 2 = 5 rolls use them up. If they are not allowed, or in the
        // tutorial, it stays at 3 and both are kept.
        int rolls, savedAfter;
    } cases[] = {{true, false, 5, 0}, {false, false, 3, 2}, {true, true, 3, 2}};
    for (const auto& row : cases) {
        Table table;
        table.settings->SetAllowSavedThrows(row.allowed);
        table.board->TutorialRunning = row.tutorial;
        table.savedThrows = 2;
        int rolls = 0;
        // The button is asked first, so the loop ends without a press once no throw is left.
        while (table.board->Controls().Throw.interactable && table.Throw())
            ++rolls;
        EXPECT_EQ(rolls, row.rolls);
        EXPECT_EQ(table.savedThrows, row.savedAfter);
    }
}

TEST_F(Round, TakeKeepsTheRollCountAndUnusedThrowsAreClaimedOnce) {
    for (const int rolls : {1, 2}) {
        for (int roll = 0; roll < rolls; ++roll)
            Throw();
        const std::vector<int> faces = board->Faces();
        board->Button_Take_Pressed();
        Rest();
        EXPECT_EQ(State(), Button_Take_Pressed_AllDiceAtSaveArea);
        EXPECT_EQ(board->Faces(), faces);
        // After one roll two throws are unused, after two rolls one. The second claim gets 0, so
        // they cannot be credited twice.
        EXPECT_EQ(board->ClaimUnusedThrows(), 3 - rolls);
        EXPECT_EQ(board->ClaimUnusedThrows(), 0);
        // Opens the next round for the second pass of the loop.
        board->SetRollAllowed(true);
    }
}

TEST_F(Round, SavingEveryDieByHandOffersRegisterUntilOneGoesBack) {
    Throw();
    TapAll();
    EXPECT_TRUE(board->Controls().Register.interactable);
    // Taking one die back withdraws the finished state, and saving it again restores it, so that
    // Register is accepted.
    Tap(2);
    Rest();
    EXPECT_EQ(State(), WaitingForNextRoll);
    Tap(2);
    Rest();
    board->Button_Register_Pressed();
    EXPECT_EQ(State(), WaitingForRegistration);
    // Registering also sets the roll count back for the next round.
    EXPECT_EQ(board->rollState.NumberOfRollsMade, 0);
}

TEST_F(Round, PressesAreDroppedBehindAPopupOrATutorialLock) {
    game->popupOpen = true;
    Throw();
    game->popupOpen = false;
    // All the locks are on together here. Below only the throw is released, which shows that Take
    // and the dice are locked separately.
    board->TutorialRunning = board->ThrowPressDisabled = board->TakePressDisabled = board->DicePressDisabled = true;
    Throw();
    EXPECT_EQ(State(), WaitingForFirstRoll);

    board->ThrowPressDisabled = false;
    Throw();
    board->Button_Take_Pressed();
    TapAll();
    EXPECT_TRUE(board->AllPhysDieActive());
}

TEST_F(Round, TheComputerPlayersTurnLocksTheButtonsAndATapAsksToStop) {
    computerPlays = true;
    // The controls are read after a frame, which lets them follow the change of player.
    Frame();
    EXPECT_FALSE(board->Controls().Throw.interactable);
    Throw();
    Tap(0);
    Rest();
    // The press on Throw and the tap on the die raise one question between them.
    EXPECT_EQ(pauseQuestions, 1);
    EXPECT_FALSE(Die(0).IsSaved);
}

TEST_F(Round, OnlyTheNextPlayerMayThrowAfterARegistrationWhenPlayersTakeTurns) {
    // The board is blocked only if there are several players, entries are bound to the active
    // column and the player has not changed. Each other row alters one of these and leaves the
    // throw free.
    const struct {
        int players;
        bool activeColumnOnly, playerChanged;
        RollState::eState state;
    } cases[] = {{2, true, false, WaitingForActivation},
                 {2, true, true, WaitingForFirstRoll},
                 {2, false, false, WaitingForFirstRoll},
                 {1, true, false, WaitingForFirstRoll}};
    for (const auto& row : cases) {
        settings->SetNumberOfPlayers(row.players);
        settings->SetAllowEntryInActivePlayerColumnOnly(row.activeColumnOnly);
        board->SetRollAllowed(row.playerChanged);
        EXPECT_EQ(State(), row.state);
    }
}

TEST_F(Round, AThrowRightAfterTapsKeepsAndThrowsTheDiceThatWereMeant) {
    Throw();
    Tap(0);
    Rest();
    // Noted while die 1 still lies in the play area, to compare with the place it remembers once
    // saved.
    const Pose kept = Die(1).GetPose();
    Tap(0);
    Tap(1);
    // Pressed while die 0 is on its way back and die 1 on its way to be saved. The roll must go by
    // where the dice are headed, so 0 is thrown and 1 is kept.
    board->Button_Roll_Pressed();
    EXPECT_TRUE(Die(0).IsRolling());
    ASSERT_TRUE(Rest());
    EXPECT_TRUE(Die(1).IsSaved);
    EXPECT_EQ(Die(1).PlayPosition, kept.position);
}

TEST_F(Round, GoesOnWhenThereIsNoDieToMoveOrToThrow) {
    Throw();
    board->SetRollAllowed(true);  // all five stay in the play area
    ASSERT_TRUE(Throw());
    EXPECT_EQ(State(), WaitingForNextRoll);

    // With all five saved there is nothing to throw, yet both throws count and bring the round to
    // its third roll.
    TapAll();
    ASSERT_TRUE(Throw());
    ASSERT_TRUE(Throw());
    EXPECT_EQ(State(), WaitingForRegistration);
}

TEST_F(Round, TakeGathersADieThatIsOnItsWayBack) {
    Throw();
    Tap(0);
    Rest();
    Tap(0);
    // Die 0 has left the save area but not arrived, and Take must still wait for it and gather it.
    board->Button_Take_Pressed();
    Rest();
    EXPECT_EQ(State(), Button_Take_Pressed_AllDiceAtSaveArea);
}

TEST_F(Round, TheNextPlayerCanThrowWhenTheTurnPassesWhileDiceAreGathered) {
    Throw();
    board->Button_Take_Pressed();
    // The turn passes before the dice have arrived, so their late arrival must not overwrite the
    // new state.
    board->SetRollAllowed(true);
    Rest();
    EXPECT_EQ(State(), WaitingForFirstRoll);
}

TEST_F(Round, AListenerMayResetTheBoardAsADieArrives) {
    Throw();
    // The reset runs inside the signal, while the board is still dealing with the die that
    // arrived. Afterwards the dice show 1 to 5 again, as after a fresh start.
    QObject::connect(board, &Board::DieFinishedMoveEvent, board, &Board::InitDiceThrower);
    board->Button_Take_Pressed();
    Rest();
    EXPECT_EQ(State(), WaitingForFirstRoll);
    EXPECT_THAT(board->Faces(), ElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
