// When the computer's turn begins and ends: around interruptions, restarts and the last rounds of a game.

#include <gmock/gmock.h>

#include "game/history/History.h"
#include "pad/ComputerPad.h"
#include "storage/saves/BackupRestore.h"

using enum eCellType;

namespace {

constexpr int Human = 0;
constexpr int Machine = 1;
// Longer than any turn.
constexpr double Long = 40;

// The flag is set only after a successful restore: a failed ASSERT leaves the function before it.
void Load(ComputerPad& pad, const QString& name) {
    ASSERT_TRUE(BackupRestore::RestoreGame(name, true, true));
    pad.Game().GameTypeChanged = true;
}

// The action is a plain function pointer, so the lambdas in the table cannot capture and get the
// pad as an argument. The number is what remains of the one entry that Pass makes for the person.
struct Interruption {
    const char* name;
    void (*happen)(ComputerPad&);
    int humanEntries;
};

// The first three ways take that entry away with the game or the undo. The last two leave it
// standing.
const Interruption Interruptions[] = {
    {"new game", [](ComputerPad& pad) { pad.Game().NewGame(); }, 0},
    {"load", [](ComputerPad& pad) { Load(pad, "empty"); }, 0},
    {"undo", [](ComputerPad&) { History::Undo(); }, 0},
    {"game type", [](ComputerPad& pad) { pad.Set([](auto& to) { to.SetGameType(eGameType::MaxiSheet); }); }, 1},
    {"another player", [](ComputerPad& pad) { pad.Game().ActivatePlayer(Human); }, 1},
};

}  // namespace

TEST(ComputerTurn, EndsWithoutAnEntryWhenTheGameChangesUnderIt) {
    for (const Interruption& interruption : Interruptions) {
        for (const bool isAboutToWrite : {false, true}) {
            SCOPED_TRACE(testing::Message() << interruption.name << (isAboutToWrite ? ", late" : ", in mid-roll"));
            ComputerPad pad(eGameType::Yatzy, 2, Machine);
            // Saved before Pass, so that loading it gives a sheet without entries.
            ASSERT_TRUE(BackupRestore::BackupGame("empty"));
            pad.Pass();
            if (isAboutToWrite)
                pad.LetItRoll({2, 3, 4, 5, 6});
            pad.Wait(isAboutToWrite ? 0.8 : 2.5);
            // Proves that the interruption meets a running turn; without this a turn that had
            // already ended would pass the checks below.
            ASSERT_TRUE(pad.Computer().AI_Running);

            interruption.happen(pad);
            pad.Wait(Long);
            EXPECT_EQ(pad.Entries(Human), interruption.humanEntries);
            EXPECT_EQ(pad.Entries(Machine), 0);
            EXPECT_LE(std::ssize(History::Items()), 1);
            // The one throw is the computer's own from before the interruption. The person's throw
            // after it has to start a round at 1.
            EXPECT_EQ(pad.Throws(), 1);
            pad.Throw();
            EXPECT_EQ(pad.Board().rollState.NumberOfRollsMade, 1);
        }
    }
}

// The turn that was cut off is not lost: the computer still has its row to fill, and plays it once
// the dice are back.
TEST(ComputerTurn, EndsWhenTheDiceAreSwitchedOffAndIsPlayedWhenTheyComeBack) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.Pass();
    pad.Wait(2.5);
    pad.Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(false); });
    pad.Wait(Long);
    EXPECT_FALSE(pad.Computer().AI_Running);
    EXPECT_EQ(pad.Entries(Machine), 0);

    pad.Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(true); });
    pad.Wait(Long);
    EXPECT_EQ(pad.Entries(Machine), 1);
}

TEST(ComputerTurn, TakesItsQuestionBackWhenItEnds) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.Pass();
    pad.Tap(Machine, Chance);
    // The new game arrives while the question is open, so the question and its popupOpen flag must
    // both go without an answer.
    pad.Game().NewGameFromNetwork();
    pad.Wait(1);
    EXPECT_FALSE(pad.Shows("AI_StopQuestion_Header"));
    EXPECT_FALSE(pad.Game().popupOpen);
}

TEST(ComputerTurn, FollowsItsColumnWhenPlayersAreMoved) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.Pass();
    // The drag swaps the two columns during the turn. The computer's entry has to land in column
    // 0, beside the person's earlier one in column 1, and the turn then goes to the person.
    pad.DragPlayer(Machine, Human);
    pad.LetItFinish();
    EXPECT_EQ(pad.Entries(0), 1);
    EXPECT_EQ(pad.Entries(1), 1);
    EXPECT_EQ(pad.ActivePlayer(), 1);
}

TEST(ComputerTurn, StartsOverWhenItsRoundIsResetOrItsEntryUndone) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    // Without auto-advance the turn stays with the computer after its entry, which lets the undo
    // below give it the same turn again.
    pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(Yatzy_Settings::AutoAdvanceNever); });
    pad.TapName(Machine);
    pad.Wait(2.5);
    // Resets the round in mid-roll. The computer must start over and still make one entry, not
    // two.
    pad.Board().SetRollAllowed(true);
    pad.Wait(Long);
    EXPECT_EQ(pad.Entries(Machine), 1);

    History::Undo();
    pad.Wait(Long);
    EXPECT_EQ(pad.Entries(Machine), 1);
}

TEST(ComputerTurn, IsTakenUpAfterARestartOrALoadOnlyWhenItIsDue) {
    for (const int seat : {0, 1}) {
        SCOPED_TRACE(seat);
        ComputerPad pad(eGameType::Yatzy, 2, seat);
        // Seat 0 is due from the start; seat 1 only after the person has passed.
        if (seat != 0)
            pad.Pass();
        ASSERT_TRUE(BackupRestore::BackupGame("due"));
        const auto expectOneTurnPlayed = [&] {
            pad.Wait(Long);
            EXPECT_EQ(pad.Entries(seat), 1);
            EXPECT_EQ(pad.ActivePlayer(), 1 - seat);
        };
        pad.Restart();
        expectOneTurnPlayed();
        // The second restart finds the turn already played and must not play another. Loading the
        // older save afterwards makes the turn due again, so the count is once more 1.
        pad.Restart();
        expectOneTurnPlayed();
        Load(pad, "due");
        expectOneTurnPlayed();
    }
}

TEST(ComputerTurn, OpensANewGameFromTheFirstSeat) {
    ComputerPad pad(eGameType::Yatzy, 2, 0);
    // Nobody passes the turn here: the computer in seat 0 has to begin by itself.
    pad.Game().NewGame();
    pad.Wait(Long);
    EXPECT_EQ(pad.Entries(0), 1);
}

/// The wait after an entry goes on while the settings dialog is open, and where it moves the turn, the turn stays at
/// the close: with the next person, or with the computer, who then plays.
TEST(ComputerTurn, IsGivenByAWaitThatEndsBehindTheSettingsDialogAndPlayedAfterIt) {
    // From player 0 the turn moves to a person and from player 1 to the computer in seat 2, so
    // only the second case gives the computer an entry.
    for (const int player : {0, 1}) {
        const int next = player + 1;
        SCOPED_TRACE(testing::Message() << "the turn moves on to " << (next == 2 ? "the computer" : "a person"));
        ComputerPad pad(eGameType::Yatzy, 3, 2);
        pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(2); });
        pad.TapName(player);
        pad.Pass();
        pad.Menu("settings");
        // The wait must still be running when the dialog opens, or the move would not happen
        // behind it.
        ASSERT_EQ(pad.ActivePlayer(), player);
        pad.Wait(3);
        ASSERT_EQ(pad.ActivePlayer(), next);

        pad.Tap(pad.Named("close"));
        EXPECT_EQ(pad.ActivePlayer(), next);
        pad.Wait(Long);
        EXPECT_EQ(pad.Entries(2), next == 2 ? 1 : 0);
        EXPECT_EQ(pad.Entries(player), 1);
    }
}

TEST(ComputerTurn, IsSkippedWhenItsColumnIsFull) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.PrefillAllBut(Machine, {});
    pad.Pass();
    // 0.1 seconds is shorter than the computer's pause before a throw, so the turn has been
    // skipped and not played.
    pad.Wait(0.1);
    EXPECT_EQ(pad.ActivePlayer(), Human);
}

TEST(ComputerTurn, ComesAgainUntilTheEndWhenTheOthersHaveFinished) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(1); });
    pad.PrefillAllBut(Human, {Chance});
    pad.PrefillAllBut(Machine, {Ones, Pair, Chance});
    // Pass uses up the person's last row. The computer then has three turns in a row to play,
    // hence three times the wait for one.
    pad.Pass();
    EXPECT_TRUE(pad.WaitUntil([&] { return pad.Game().WinnerInfoDisplayed; }, 3 * Long));
}

TEST(ComputerTurn, WhenAnUndoOrAnotherPlayerEndsItNoneOfTheDiceThatItClearsAwayAreOffered) {
    QStringList ways = Pad::UndoWays;
    ways.append("another player");
    for (const QString& way : ways) {
        for (const bool hasRolled : {false, true}) {
            // The shield over the sheet takes presses on the arrow, as on the names, while the dice are in play.
            if (hasRolled && way == "undo arrow")
                continue;
            SCOPED_TRACE(testing::Message() << way.toStdString() << (hasRolled ? ", rolled" : ", before its roll"));
            ComputerPad pad(eGameType::Yatzy, 2, Machine);
            // These are the person's dice, worth 22 in chance. When the computer's turn is cut off
            // they must not lie there again for another row.
            pad.ThrowAndTake({4, 5, 4, 5, 4});
            pad.Hold(Human, Chance);
            if (hasRolled)
                pad.LetItRoll({4, 4, 4, 6, 3});
            pad.Wait(0.2);
            ASSERT_TRUE(pad.Computer().AI_Running);
            // The person's throw is counted too, so the total is 1 before the computer's roll and
            // 2 after it.
            ASSERT_EQ(pad.Throws(), 1 + int(hasRolled));

            // The change that a tap on the name makes.
            way == "another player" ? pad.Game().ActivatePlayer(Human) : pad.Undo(way);
            pad.Wait(0.5);
            EXPECT_FALSE(pad.Computer().AI_Running);
            EXPECT_EQ(pad.ActivePlayer(), Human);
            // Checks the faces as well as the offer: the person's old dice must be gone from the
            // board.
            EXPECT_NE(pad.Board().Faces(), std::vector({4, 5, 4, 5, 4}));
            EXPECT_FALSE(pad.OffersDice(Human, Fourths));
        }
    }
}
