/*
 * Plays the computer's turns on a simulated pad and checks its throws, the dice it keeps, its
 * entries and the question that stops it. A test usually prepares the sheet, hands the turn over
 * with Pass or TapName, lays chosen faces with LetItRoll and lets the turn run out with
 * LetItFinish. Results are then read from the sheet, the board and the game-wide History and
 * Statistics. Steps depend on simulated time, so a tap or a dialog has to come at the right point
 * of the turn.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/history/History.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "pad/ComputerPad.h"
#include "rules/scoring/DiceScorer.h"
#include "storage/statistics/Statistics.h"

using enum eCellType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Seats in a two-player game. The same number serves as the column for Tap and Score and as the
// value of ActivePlayer.
constexpr int Human = 0;
constexpr int Machine = 1;

// The faces come in the order of PhysicsDice, not in the order in which the dice were saved, and
// equal faces are repeated. The ElementsAre checks below rely on both.
std::vector<int> SavedFaces(const ComputerPad& pad) {
    std::vector<int> faces;
    for (const MyPhysicsDie* die : pad.Board().PhysicsDice) {
        if (die->IsSaved)
            faces.push_back(die->Value());
    }
    return faces;
}

// Waits for an exact count, so it has to be called before the computer goes past that throw. A
// failed ASSERT leaves only this helper; the calling test carries on with the failure recorded.
void WaitForThrow(ComputerPad& pad, int number) {
    ASSERT_TRUE(pad.WaitUntil([&] { return pad.Throws() == number; }));
}

// A tap on a row in the computer's column opens the question instead of an entry while the
// computer plays. The helper leaves the question open, so the caller has to answer it with
// Button_Yes or Button_No.
void AskToStop(ComputerPad& pad) {
    pad.Tap(Machine, Chance);
    ASSERT_TRUE(pad.Shows("AI_StopQuestion_Header"));
}

// Empty on purpose: it only ties the game type to TEST_P as its parameter.
class GameAgainstComputer : public testing::TestWithParam<eGameType> {};

}  // namespace

// The person adds nothing but passes, so the person's sum stays 0 while the computer fills its
// column one entry a round.
TEST_P(GameAgainstComputer, IsPlayedToItsEndWithTheScoresOfTheDice) {
    ComputerPad pad(GetParam(), 2, Machine);
    // The assertions in the loop also keep it finite: a round that gives the computer no new
    // entry, or does not bring the turn back to the person, ends the test at once.
    while (!pad.Game().WinnerInfoDisplayed) {
        ASSERT_EQ(pad.ActivePlayer(), Human);
        const int before = pad.Entries(Machine);
        pad.Pass();
        pad.LetItFinish();
        ASSERT_EQ(pad.Entries(Machine), before + 1);

        // The board still shows the dice of the entry just made, so they can be scored again here.
        // A row that was crossed out holds 0 instead of their value, hence the two accepted
        // results.
        const HistoryItem& entry = History::Items().back();
        const DiceScorer dice(pad.Board().Faces(), pad.Settings());
        EXPECT_THAT(entry.Value, testing::AnyOf(0, dice.Value(entry.CellType)));
    }
    // The dice are left to chance in this test, so only a lower bound can be asked of the total.
    EXPECT_GT(pad.Scores(Machine).Sum(), 100);
    EXPECT_EQ(pad.Scores(Human).Sum(), 0);
}

INSTANTIATE_TEST_SUITE_P(ComputerPlayer, GameAgainstComputer,
                         testing::Values(eGameType::Yatzy, eGameType::Yahtzee, eGameType::Maxi));

// The pause before the first throw lies between 0.4 and 0.8 seconds: nothing is thrown at the
// first check and one throw is counted at the second. The person's Throw button is disabled
// meanwhile and comes back with the turn.
TEST(ComputerPlayer, PausesAndThenKeepsAndPutsBackDiceAsItDecides) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.Pass();
    pad.Wait(0.4);
    EXPECT_EQ(pad.Throws(), 0);
    EXPECT_FALSE(pad.Strip().button_Throw->IsInteractable());
    pad.Wait(0.4);
    EXPECT_EQ(pad.Throws(), 1);

    pad.LetItRoll({5, 1, 5, 2, 6});
    WaitForThrow(pad, 2);
    EXPECT_THAT(SavedFaces(pad), ElementsAre(5, 5));
    pad.Photograph("computer-playing");
    // The two fives saved before now lie beside three threes. The better group wins, so the fives
    // must go back into play and the threes be saved before the third throw.
    pad.LetItRoll({5, 3, 5, 3, 3});
    WaitForThrow(pad, 3);
    EXPECT_THAT(SavedFaces(pad), ElementsAre(3, 3, 3));

    pad.LetItFinish();
    EXPECT_EQ(pad.Throws(), 3);
    EXPECT_EQ(pad.ActivePlayer(), Human);
    EXPECT_TRUE(pad.Strip().button_Throw->IsInteractable());
}

// The plan holds indexes into the dice, not faces. Of the two threes wanted, the saved die 3
// already gives one, so only die 0 has to be saved; die 1, also a three, stays in play. The saved
// five, die 4, is not wanted and goes back.
TEST(ComputerPlayer, KeepsASavedDieBeforeOneInPlay) {
    const std::vector<MovePlan::Die> dice{{3, false}, {3, false}, {6, false}, {3, true}, {5, true}};
    const MovePlan plan = MovePlan::For({3, 3}, dice);
    EXPECT_THAT(plan.MoveToSaved, ElementsAre(0));
    EXPECT_THAT(plan.MoveToGamearea, ElementsAre(4));
}

// The straight 1 to 6 is worth 21 and comes with the first of three throws, which leaves two to
// save. The second turn can therefore have 3 + 2 = 5 throws.
TEST(ComputerPlayer, SavesTheThrowsItDoesNotNeedAndSpendsThemLater) {
    ComputerPad pad(eGameType::Maxi, 2, Machine);
    pad.Pass();
    pad.LetItRoll({1, 2, 3, 4, 5, 6});
    pad.LetItFinish();
    EXPECT_EQ(pad.Reads(Machine, FullStrike), "21");
    EXPECT_EQ(pad.Scores(Machine).SavedThrows(), 2);

    pad.PrefillAllBut(Machine, {Fourths, Yatzy});
    pad.Pass();
    // None of these four throws completes four fours or a yatzy, so the turn goes on; the fifth
    // throw falls as it will.
    for (int roll = 0; roll < 4; ++roll)
        pad.LetItRoll({4, 4, 1, 1, 2, 6});
    pad.LetItFinish();
    // Throws counts on from turn to turn: one in the first turn and five in the second. The count
    // for a single round is rollState.NumberOfRollsMade.
    EXPECT_EQ(pad.Throws(), 1 + 5);
    EXPECT_EQ(pad.Scores(Machine).SavedThrows(), 0);
}

TEST(ComputerPlayer, RegistersWhenItWouldKeepEveryDie) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    // With yatzy taken, five twos are worth most as they lie in the twos, 5 * 2 = 10. Keeping the
    // five of them would leave no die to throw, so the turn has to end after one throw.
    pad.Prefill(Machine, Yatzy, 50);
    pad.Pass();
    pad.LetItRoll({2, 2, 2, 2, 2});
    pad.LetItFinish();
    EXPECT_EQ(pad.Reads(Machine, Twos), "10");
    EXPECT_EQ(pad.Throws(), 1);
}

// The yatzy row grows from 50 to 100 or stays at 50, depending on the setting, and the same five
// threes still fill the threes with 15.
TEST(ComputerPlayer, GetsTheYahtzeeBonusOfTheSettingsAndPassesTheTurnOnOnce) {
    for (const int bonus : {50, 0}) {
        ComputerPad pad(eGameType::Yahtzee, 3, Machine);
        pad.Set([&](Yatzy_Settings& settings) { settings.SetYahtzeeBonus(bonus); });
        pad.Prefill(Machine, Yatzy, 50);
        pad.Pass();
        pad.LetItRoll({3, 3, 3, 3, 3});
        pad.LetItFinish();
        EXPECT_EQ(pad.Score(Machine, Yatzy), 50 + bonus);
        EXPECT_EQ(pad.Score(Machine, Threes), 15);
        // A third seat makes a double advance visible: from seat 1 the turn must reach 2, while
        // one step too many would show 0.
        EXPECT_EQ(pad.ActivePlayer(), 2);
    }
}

TEST(ComputerPlayer, NeitherThrowsNorWritesBehindADialog) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    // Ten seconds are far longer than the pause before a throw, so a computer that ignored the
    // dialog would have acted by the end of the wait. The notice stays open until Button_OK is
    // pressed.
    const auto leaveNoticeOpen = [&] {
        GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel({}, "A", "B", 300, true, false);
        pad.Wait(10);
    };
    pad.Pass();
    leaveNoticeOpen();
    EXPECT_EQ(pad.Throws(), 0);
    pad.Press("Button_OK");
    pad.LetItRoll({2, 3, 4, 5, 6});

    // The straight is on the board and ready to be entered, so this second notice stands before
    // the write, as the first stood before the throw.
    leaveNoticeOpen();
    EXPECT_EQ(pad.Entries(Machine), 0);
    pad.Press("Button_OK");
    pad.LetItFinish();
    EXPECT_EQ(pad.Reads(Machine, LargeStrike), "20");
}

TEST(ComputerPlayer, TakesAFreeRowWhenTheOneItChoseIsFilledBeforeItWrites) {
    constexpr int Seat = 4;
    // Its row gets the very score that it means to enter, and another one.
    for (const int before : {22, 18}) {
        SCOPED_TRACE(before);
        ComputerPad pad(eGameType::Maxi, 5, Seat);
        pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(Yatzy_Settings::AutoAdvanceNever); });
        // The other four columns are filled, which leaves the two open rows of the computer's seat
        // as the last ones of the game.
        for (int player = 0; player < Seat; ++player)
            pad.PrefillAllBut(player, {});
        pad.PrefillAllBut(Seat, {TwoPairs, Yatzy});
        pad.TapName(Seat);
        // It keeps 5, 5, 6, 6 for two pairs of 22, whatever the last roll brings.
        pad.LetItRoll({5, 5, 6, 6, 6, 1});
        pad.LetItRoll({5, 5, 6, 6, 6, 1});
        // The dialog has to open in the narrow span after the third roll has come to rest and
        // before the entry is made. Waiting for the throw count alone would stop while the dice
        // still roll.
        ASSERT_TRUE(pad.WaitUntil([&] { return pad.Throws() == 3 && !pad.Board().rollState.RollInProcess; }));
        GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel({}, "A", "B", 300, true, false);
        pad.Wait(10);
        // 18 is the number of prefilled rows, which proves that the computer has written nothing
        // yet.
        ASSERT_EQ(pad.Entries(Seat), 18);
        pad.Prefill(Seat, TwoPairs, before);
        pad.Press("Button_OK");
        pad.LetItFinish();

        EXPECT_EQ(pad.Score(Seat, TwoPairs), before);
        // Two fives and two sixes were kept, so six equal dice are ruled out and the yatzy row
        // gets 0 whatever the last throw brings.
        EXPECT_EQ(pad.Score(Seat, Yatzy), 0);
        EXPECT_TRUE(pad.Game().WinnerInfoDisplayed);
        // Takes the expected error out of the pad and leaves its list empty, then checks that it
        // was the only one.
        const QStringList errors = std::exchange(pad.errors, {});
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.filter("the row is not free").size(), 1) << errors.join('\n').toStdString();
    }
}

// The delays strike the turn at different steps; 0.1 seconds is still before the first throw. Each
// delay is waited twice, before the question opens and again while it is open.
TEST(StopQuestion, YesHandsTheTurnBackAndWritesNothingWheneverItComes) {
    for (const double delay : {0.1, 1.0, 3.0, 5.0, 7.0}) {
        for (const int seat : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "after " << delay << " s in seat " << seat);
            ComputerPad pad(eGameType::Yatzy, 3, seat);
            pad.PrefillAllBut(seat, {Yatzy});
            pad.TapName(seat);
            pad.Wait(delay);
            pad.Tap(seat, Chance);
            pad.Wait(delay);
            pad.Press("Button_Yes");
            pad.Wait(3);

            EXPECT_FALSE(pad.Computer().AI_Running);
            // An empty row reads as nullopt, which differs from the 0 of a row that was crossed
            // out.
            EXPECT_EQ(pad.Score(seat, Yatzy), std::nullopt);
            // The turn goes back to the seat before the computer's and wraps round: from seat 0 to
            // 2, from seat 2 to 1.
            EXPECT_EQ(pad.ActivePlayer(), seat == 0 ? 2 : 1);
            EXPECT_TRUE(pad.Game().diceCamera->isVisible());
            pad.Throw();
            // The person's throw must count as the first of a new round, with nothing left over
            // from the computer's.
            EXPECT_EQ(pad.Board().rollState.NumberOfRollsMade, 1);
        }
    }
}

TEST(StopQuestion, TakesTheDiceAwayAndHandsTheTurnOnlyToAPlayerWithARowLeft) {
    constexpr int Seat = 2;
    const struct {
        const char* who;
        std::vector<int> finished;
        int turn;
    } cases[]{
        {"the player before", {}, 1},
        {"the next with a row left, when the one before has finished", {1}, 0},
    };
    for (const auto& [who, finished, turn] : cases) {
        SCOPED_TRACE(who);
        ComputerPad pad(eGameType::Yatzy, 3, Seat);
        // A player without a free row cannot take the turn, so with player 1 finished it has to
        // pass over that seat to player 0.
        for (const int player : finished)
            pad.PrefillAllBut(player, {});
        pad.TapName(Seat);
        pad.LetItRoll({4, 5, 4, 5, 4});
        pad.Tap(Seat, Chance);
        ASSERT_TRUE(pad.Shows("AI_StopQuestion_Header"));
        EXPECT_TRUE(pad.Shows("AI_StopQuestion_Message"));
        pad.Press("Button_Yes");
        pad.Wait(3);

        EXPECT_FALSE(pad.Computer().AI_Running);
        EXPECT_EQ(pad.ActivePlayer(), turn);
        // Holding a row enters the value of the dice when they are on offer. Here the popup has to
        // open instead, without a dice value in it, and the row stays empty.
        pad.Hold(turn, Chance);
        EXPECT_EQ(pad.Reads(turn, Chance), "");
        EXPECT_TRUE(pad.Named("entryPopup") && !pad.Named("dice value"));
        EXPECT_EQ(pad.Entries(Seat), 0);
    }
}

TEST(StopQuestion, TakesTheDiceAwayFromEveryColumnOnceAnyoneMayEnterAnywhere) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.Pass();
    // From now on the dice are offered to anyone, whoever threw them: only the board that is made anew takes them away.
    pad.Menu("settings");
    pad.Tap(pad.Named("RestrictInputToActivePlayerOnly"));
    pad.Tap(pad.Named("close"));
    ASSERT_FALSE(pad.Settings().AllowEntryInActivePlayerColumnOnly());
    pad.LetItRoll({4, 5, 4, 5, 4});
    AskToStop(pad);
    pad.Press("Button_Yes");
    pad.Wait(3);

    ASSERT_FALSE(pad.Computer().AI_Running);
    for (const int column : {Human, Machine})
        EXPECT_FALSE(pad.OffersDice(column, Fourths)) << column;
    // The one item is the person's entry made by Pass; the stopped turn has added none.
    EXPECT_EQ(History::Items().size(), 1U);
}

// Both columns have only chance left. The person fills theirs first, so the computer's entry is
// the last of the game.
TEST(StopQuestion, InItsLastTurnLetsItBeginAgainAndEndTheGameOnce) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.PrefillAllBut(Human, {Chance});
    pad.PrefillAllBut(Machine, {Chance});
    pad.ThrowAndTake({1, 2, 3, 3, 4});
    pad.Hold(Human, Chance);
    pad.LetItRoll({4, 5, 4, 5, 4});
    AskToStop(pad);
    EXPECT_TRUE(pad.Shows("AI_StopQuestion_Message_LastTurn"));
    pad.Press("Button_Yes");

    // Only the computer has a row left, so the board and its column stay the computer's.
    pad.Throw();
    pad.Take();
    // One throw of the person and one of the computer: the presses on Throw and Take just above
    // have added nothing.
    EXPECT_EQ(pad.Throws(), 2);
    pad.Hold(Machine, Chance);
    EXPECT_TRUE(pad.Shows("AI_StopQuestion_Header"));
    pad.Press("Button_No");
    EXPECT_EQ(pad.Score(Machine, Chance), std::nullopt);
    EXPECT_EQ(pad.ActivePlayer(), Machine);

    pad.LetItFinish();
    EXPECT_GT(pad.Throws(), 2);
    const std::vector<int> faces = pad.Board().Faces();
    EXPECT_EQ(pad.Score(Machine, Chance), std::accumulate(faces.begin(), faces.end(), 0));
    ASSERT_TRUE(pad.Game().WinnerInfoDisplayed);
    pad.Wait(5);
    const std::vector<UserResult>& records = Statistics::Instance()->Results;
    ASSERT_EQ(records.size(), 2u);
    // Stopping and resuming the last turn must not count the end of the game twice, so both
    // players have one game each.
    EXPECT_THAT(records, testing::Each(testing::Field(&UserResult::Games, 1)));
}

TEST(StopQuestion, HoldsTheTurnUntilNoCarriesItOnWithoutRepeatingAStep) {
    ComputerPad pad(eGameType::Yatzy, 2, Machine);
    pad.PrefillAllBut(Machine, {Yatzy, Pair});
    pad.Pass();
    // Asks at four points: before the first throw and after each of the three. The 20 seconds with
    // the question open must bring no throw, though the turn still counts as running.
    for (int thrown = 0; thrown <= 3; ++thrown) {
        WaitForThrow(pad, thrown);
        AskToStop(pad);
        pad.Wait(20);
        EXPECT_EQ(pad.Throws(), thrown);
        EXPECT_TRUE(pad.Computer().AI_Running);
        pad.Press("Button_No");
    }
    pad.LetItFinish();
    EXPECT_EQ(pad.Throws(), 3);
    // One entry by Pass and one by the computer; a step repeated after No would show here or in
    // the three throws.
    EXPECT_EQ(History::Items().size(), 2u);
    EXPECT_EQ(pad.ActivePlayer(), Human);
}

TEST(StopQuestion, OpensOnATapOnADieAndReadsWellInEveryLanguage) {
    for (const char* language : {"en", "sv", "de"}) {
        ComputerPad pad(eGameType::Yatzy, 2, Machine);
        Scene::Current().Texts().SetLanguage(language);
        pad.Pass();
        pad.Tap(pad.PlaceOf(0));
        EXPECT_TRUE(pad.Shows("AI_StopQuestion_Message"));
        // The question stays open while the window changes shape, so its texts are laid out anew
        // in both orientations.
        for (const QSize shape : {Pad::Portrait, Pad::Landscape}) {
            pad.Resize(shape);
            pad.Wait(0.1);
            EXPECT_THAT(pad.BadTexts(), IsEmpty());
            pad.Photograph(QString("stop-%1-%2").arg(language).arg(shape.width()));
        }
    }
}
