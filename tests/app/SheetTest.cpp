/*
 * Plays the score sheet through a Pad, which holds cells, taps and drags names, types, and lets
 * time pass, and then checks the text, sounds and active player that result. A test builds its own
 * Pad, or one for each case of a loop, so nothing is carried over by a local variable. Entries
 * come in two ways: Hold acts like a press on a cell and meets the turn rules, while Enter writes
 * a value straight into the cell. Consequences that take time, such as the turn moving on, need a
 * Wait before they can be checked. History, ScoringMode::Current() and BackupRestore are reached
 * statically and act on the game the Pad is running.
 */
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "game/history/History.h"
#include "game/modes/ScoringMode.h"
#include "game/sheet/RowNames.h"
#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"
#include "storage/saves/BackupRestore.h"

using enum eCellType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Enters a value as the entry popup would.
void Enter(Pad& pad, int column, eCellType row, std::optional<int> value) {
    // Goes past the press handling, so a test can fill a column whose turn it is not and choose a
    // value other than par. The frame afterwards gives the board a chance to update sums and
    // indicators before they are read.
    pad.Cell(column, row).SetValue(value);
    pad.Frame();
}

// Par is three dice of the row's face, so Sixes gives 3 * 6 = 18. The same steps run with mouse
// and finger.
TEST(Sheet, AHoldRegistersParAndTheTurnMovesOnAfterItsWait) {
    for (const bool byFinger : {false, true}) {
        Pad pad;
        pad.usesTouch = byFinger;
        pad.Hold(0, Sixes);
        EXPECT_EQ(pad.Reads(0, Sixes), "18");
        EXPECT_EQ(pad.Reads(0, TotalSummary), "18");
        EXPECT_THAT(pad.sounds, ElementsAre("registration"));
        // The turn must still be with player 0 directly after the entry; it passes during the
        // wait.
        EXPECT_EQ(pad.ActivePlayer(), 0);
        pad.Wait(1);
        EXPECT_EQ(pad.ActivePlayer(), 1);
    }
}

// The first hold enters Sixes and leaves an advance pending. The second press goes down on Ones
// and is released over Threes, so it belongs to neither cell. The two seconds pass while it is
// still down, longer than the one second that moves the turn in the test above, yet the turn
// stays.
TEST(Sheet, APressThatSlidesOffEntersNothingButStillStopsTheTurn) {
    Pad pad;
    pad.Hold(0, Sixes);
    pad.Down(pad.Centre(pad.Cell(0, Ones).view));
    pad.MoveTo(pad.Centre(pad.Cell(0, Threes).view));
    pad.Wait(2);
    pad.Up();
    // One history item means that the Sixes entry is still the sole one.
    EXPECT_EQ(History::Items().size(), 1U);
    EXPECT_EQ(pad.ActivePlayer(), 0);
    EXPECT_FALSE(pad.Game().popupOpen);
}

// The upper sum carries its distance to par in brackets. 30 in Sixes against a par of 18 gives
// +12, and 2 in Twos against a par of 6 gives -4. Rows that are still empty do not count against
// the player.
TEST(Sheet, SumsDistanceToParBonusAndLeaderFollowTheEntries) {
    Pad pad(eGameType::Yatzy, 2);
    Enter(pad, 0, Sixes, 30);
    Enter(pad, 1, Twos, 2);
    EXPECT_EQ(pad.Reads(0, UpperSummary), "30 (+12)");
    EXPECT_EQ(pad.Reads(1, UpperSummary), "2 (-4)");
    EXPECT_EQ(pad.Cell(0, TotalSummary).ValueIndicator, eValueIndicator::IsLeader);

    // The sum is now 30 + 25 = 55, which is short of the bonus. The 8 in Fourths brings it to
    // exactly 63, so the limit itself already earns the 50, and the total is 63 + 50 = 113.
    Enter(pad, 0, Fifths, 25);
    EXPECT_EQ(pad.Reads(0, Bonus), "");
    Enter(pad, 0, Fourths, 8);
    EXPECT_EQ(pad.Reads(0, Bonus), "50");
    EXPECT_EQ(pad.Reads(0, TotalSummary), "113");

    // Hiding the summary blanks the cell's text, although the entries remain.
    pad.Set([](Yatzy_Settings& settings) { settings.SetShowSummary(false); });
    EXPECT_EQ(pad.Reads(0, TotalSummary), "");
}

// In Yahtzee these rows show their fixed score for a value other than zero: 17 reads as 25 and 20
// as 40. A zero is a crossed-out row and has to stay 0.
TEST(Sheet, FixedScoresStandInForWhatWasEntered) {
    Pad pad(eGameType::Yahtzee, 1);
    Enter(pad, 0, FullHouse, 17);
    Enter(pad, 0, LargeStrike, 20);
    Enter(pad, 0, SmallStrike, 0);
    EXPECT_EQ(pad.Reads(0, FullHouse), "25");
    EXPECT_EQ(pad.Reads(0, LargeStrike), "40");
    EXPECT_EQ(pad.Reads(0, SmallStrike), "0");
}

TEST(Sheet, AnotherPlayersColumnRefusesWithANotice) {
    Pad pad;
    // The refusal sound is expected below, so warning sounds are switched on before the hold.
    pad.Set([](Yatzy_Settings& settings) { settings.SetPlayWarningSounds(true); });
    pad.Hold(1, Ones);
    EXPECT_EQ(pad.Reads(1, Ones), "");
    EXPECT_THAT(pad.sounds, ElementsAre("refused"));
    EXPECT_TRUE(pad.Shows("Prohibited_NotYourTurn"));
    // The notice closes by itself; no button is pressed.
    pad.Wait(2);
    EXPECT_FALSE(pad.Shows("Prohibited_NotYourTurn"));

    // Tapping the name hands the turn to player 1, after which the same hold is accepted with the
    // par of Ones, 3 * 1.
    pad.TapName(1);
    pad.Hold(1, Ones);
    EXPECT_EQ(pad.Reads(1, Ones), "3");
}

// Runs one entry in the Yatzy row under different rules. A Yahtzee score of 150, which includes
// the bonus, keeps the turn, while Maxi's 100 passes it on, so a high score alone is not what
// holds it back.
TEST(Sheet, TheTurnMovesOnOnlyWhereTheRulesSaySo) {
    struct Case {
        const char* what;
        eGameType type;
        std::function<void(Yatzy_Settings&)> rule;
        int yatzyScore;
        int nextPlayer;
    };
    // Leaves the settings as the game type brings them, so that a case without a rule can go
    // through the same Set call.
    const auto asIs = [](Yatzy_Settings&) {};
    const Case cases[]{
        {"plain Yahtzee", eGameType::Yahtzee, asIs, 50, 1},
        {"Yahtzee bonus", eGameType::Yahtzee, asIs, 150, 0},
        {"Yahtzee bonus on a sheet", eGameType::YahtzeeSheet, asIs, 150, 0},
        {"Maxi Yatzy", eGameType::Maxi, asIs, 100, 1},
        {"never", eGameType::Yatzy, [](auto& settings) { settings.SetAutoAdvance(std::nullopt); }, 50, 0},
        {"any column", eGameType::Yatzy, [](auto& s) { s.SetAllowEntryInActivePlayerColumnOnly(false); }, 50, 0},
    };
    for (const Case& each : cases) {
        Pad pad(each.type, 2);
        pad.Set(each.rule);
        Enter(pad, 0, Yatzy, each.yatzyScore);
        // Long enough for a pending advance to have happened, which matters for the cases that
        // expect the turn to stay at 0: a shorter wait could pass merely because the advance was
        // still to come.
        pad.Wait(4);
        EXPECT_EQ(pad.ActivePlayer(), each.nextPlayer) << each.what;
    }
}

// Twos is refused twice: first while Ones is empty for both players, then for player 1, whose own
// Ones is still empty after player 0 has filled his.
TEST(Sheet, AForcedGameOpensARowOnlyWhenEveryoneHasFilledTheOneAbove) {
    Pad pad(eGameType::YatzyForced, 2);
    pad.Hold(0, Twos);
    EXPECT_EQ(pad.Reads(0, Twos), "");
    pad.Hold(0, Ones);
    pad.Hold(1, Twos);
    EXPECT_EQ(pad.Reads(1, Twos), "");
    pad.Hold(1, Ones);

    for (const eCellType row : {Twos, Threes, Fourths, Fifths, Sixes}) {
        pad.Hold(0, row);
        pad.Hold(1, row);
    }
    // With Ones to Sixes filled in both columns, the next open row is the first of the lower part.
    EXPECT_EQ(pad.Game().FindItemToUse()->CellType, Pair);
}

TEST(Sheet, FullHouseAndChanceStandWhereTheRulesPutThem) {
    using enum eFullHousePosition;
    using enum eChancePosition;
    // Returns the rows below Quadruplet in the order they stand on screen, without the last row.
    // The order comes from the y positions of the views and not from RowOrder(), which merely
    // supplies the set of rows to sort.
    const auto lowerRows = [](eGameType type, eFullHousePosition fullHouse, eChancePosition chance) {
        Pad pad(type, 1);
        pad.Set([&](Yatzy_Settings& settings) {
            settings.SetFullHousePosition(fullHouse);
            settings.SetChancePosition(chance);
        });
        std::vector<eCellType> rows = RowOrder();
        std::ranges::sort(rows, {}, [&](eCellType row) { return pad.Cell(0, row).view->y(); });
        // Starts one past Quadruplet and stops one before the end. This needs Quadruplet to be
        // among the rows, since stepping past a failed find would leave the vector.
        return std::vector(std::ranges::find(rows, Quadruplet) + 1, rows.end() - 1);
    };
    EXPECT_THAT(lowerRows(eGameType::Yatzy, BelowLargeStrike, AboveYatzy),
                ElementsAre(SmallStrike, LargeStrike, FullHouse, Chance, Yatzy));
    EXPECT_THAT(lowerRows(eGameType::Yahtzee, BelowQuadruplet, BelowYatzy),
                ElementsAre(FullHouse, SmallStrike, LargeStrike, Yatzy, Chance));
    EXPECT_THAT(lowerRows(eGameType::Maxi, BelowQuadruplet, AboveYatzy),
                ElementsAre(FiveOfAKind, FullHouse, SmallStrike, LargeStrike, FullStrike, Villa, Tower, Chance, Yatzy));
}

// In a sheet game a column is one of the active player's six, not a player. Column index 5 counts
// three times, so par in Sixes is 18 in the cell and 18 * 3 = 54 in the totals.
TEST(Sheet, ScoreASheetShowsTheActivePlayersSheetAndEveryonesTotal) {
    Pad pad(eGameType::YatzySheet, 2);
    pad.Hold(5, Sixes);
    EXPECT_EQ(pad.ActivePlayer(), 1);
    // The turn has passed, so the same cell now belongs to player 1's empty sheet. The
    // SheetSummary row is indexed by player instead, and column 0 still gives player 0's 54.
    EXPECT_EQ(pad.Reads(5, Sixes), "");
    EXPECT_EQ(pad.Reads(0, SheetSummary), "54");

    pad.TapName(0);
    EXPECT_EQ(pad.Reads(5, Sixes), "18");
    EXPECT_EQ(pad.Reads(5, TotalSummary), "54");
    EXPECT_THAT(pad.Texts(pad.Column(5).view), Contains("(x3)"));
    // With two players there is nobody behind the fifth tab, so tapping it must leave the turn
    // alone.
    pad.TapName(4);
    EXPECT_EQ(pad.ActivePlayer(), 0);
}

// For n players the frame is missing from column n + 2 onwards: with 2 players columns 4, 5 and 6
// lose it, while column 3, next to the last player's tab, keeps it. From 5 players on no column is
// left to lose it.
TEST(Sheet, ATabAndItsSheetTotalLoseTheirFrameOnlyBeyondTheTabNextToTheLastPlayers) {
    // Sheet columns from 1, as the tabs stand.
    const std::map<int, std::set<int>> frameless{{1, {3, 4, 5, 6}}, {2, {4, 5, 6}}, {3, {5, 6}},
                                                 {4, {6}},          {5, {}},        {6, {}}};
    Pad pad(eGameType::MaxiSheet, 1);
    // One Pad serves all player counts, so the sprites also have to follow when the number changes
    // in a running game. The map uses columns from 1 and the Pad counts from 0, hence the column -
    // 1 below.
    for (const auto& [players, columns] : frameless) {
        pad.Set([&](Yatzy_Settings& settings) { settings.SetNumberOfPlayers(players); });
        for (int column = 1; column <= 6; ++column) {
            SCOPED_TRACE(testing::Message() << players << " players, column " << column);
            const bool isFrameless = columns.contains(column);
            const Skin& skin = CurrentSkin();
            EXPECT_EQ(
                pad.Column(column - 1).nameCell->image->GetSprite() == skin.SourceImage(eCellSprite::Header_NoLine),
                isFrameless);
            EXPECT_EQ(pad.Cell(column - 1, SheetSummary).view->image->GetSprite() ==
                          skin.SourceImage(eCellSprite::SheetRow_NoLine),
                      isFrameless);
        }
    }
}

// Starting from Åsa, Bo and an unnamed third, the first drag gives Åsa, unnamed, Bo and the second
// gives unnamed, Åsa, Bo. Names, scores and the turn must move with the player. Bo's name holds
// markup to prove that it comes back character for character.
TEST(Sheet, PlayersAreRenamedAndDraggedAndAllOfItOutlivesARestart) {
    for (const eGameType type : {eGameType::Maxi, eGameType::MaxiSheet}) {
        Pad pad(type, 3);
        pad.Rename(0, "Åsa");
        pad.Rename(1, "<b>Bo</b>");
        pad.Hold(0, Villa);
        pad.DragPlayer(1, 2);
        pad.DragPlayer(0, 1);
        // The entry passed the turn from Åsa to Bo, and Bo now stands at index 2.
        EXPECT_EQ(pad.ActivePlayer(), 2);
        // The total sits in another row in a sheet game, so the row is chosen by type. It is read
        // before the restart to have something to compare the reloaded game with.
        const QString score = pad.Reads(1, IsSheet(type) ? SheetSummary : TotalSummary);
        EXPECT_NE(score, "");

        pad.Restart();
        EXPECT_EQ(pad.NameOf(0), "");
        EXPECT_EQ(pad.NameOf(1), "Åsa");
        EXPECT_EQ(pad.NameOf(2), "<b>Bo</b>");
        EXPECT_EQ(pad.Reads(1, IsSheet(type) ? SheetSummary : TotalSummary), score);
    }
}

// The entry was made in column 0, but its player has since moved to column 2 and somebody else has
// the turn. Undo has to follow the player: it clears the cell in column 2 and makes that column
// active again.
TEST(Sheet, UndoFindsAMovedPlayerAndGivesTheTurnBack) {
    Pad pad;
    pad.Hold(0, Fifths);
    pad.DragPlayer(0, 2);
    pad.TapName(0);
    History::Undo();
    pad.Wait(2);
    EXPECT_EQ(pad.Reads(2, Fifths), "");
    EXPECT_EQ(pad.ActivePlayer(), 2);
}

// Undo comes while the advance is still pending. Waiting afterwards shows that the advance was
// dropped and not just late. The backup is made after the entry, so the undo makes the game differ
// from what was saved.
TEST(Sheet, UndoStopsAPendingAdvanceAndChangesASavedGame) {
    Pad pad;
    pad.Hold(0, Fifths);
    ASSERT_TRUE(BackupRestore::BackupGame("Friday"));
    History::Undo();
    pad.Wait(2);
    EXPECT_EQ(pad.ActivePlayer(), 0);
    EXPECT_TRUE(BackupRestore::LoadedGameChanged());
}

TEST(Sheet, ANameThatIsBeingTypedStaysOutOfTheGameThatReplacesItsOwn) {
    Pad pad;
    pad.Rename(0, "Bo");
    ASSERT_TRUE(BackupRestore::BackupGame("Friday"));
    // The half-second hold on the name cell opens it for typing. The restore then replaces the
    // game while the text is unfinished.
    pad.Hold(pad.Column(0).nameCell, 0.5);
    pad.Type("Eva");
    pad.Game().GameTypeChanged = BackupRestore::RestoreGame("Friday", true, true);
    // Return is pressed after this frame, when the restored game is in place, so a leftover edit
    // would overwrite Bo with Eva.
    pad.Frame();
    pad.Key(Qt::Key_Return);
    EXPECT_EQ(pad.NameOf(0), "Bo");
}

// One entry each for two players and none for the third is still close enough for silence.
// Repeating a value gives its own sound. Twos then puts player 0 two entries ahead of the third
// player, who has none, and that triggers the warning.
TEST(Sheet, PlayersWhoDriftApartAreWarned) {
    Pad pad(eGameType::Yatzy, 3);
    pad.Set([](Yatzy_Settings& settings) { settings.SetPlayWarningSounds(true); });
    Enter(pad, 0, Ones, 1);
    Enter(pad, 1, Ones, 1);
    EXPECT_THAT(pad.sounds, IsEmpty());
    Enter(pad, 1, Ones, 1);
    Enter(pad, 0, Twos, 2);
    EXPECT_THAT(pad.sounds, ElementsAre("same-entry", "refused"));
}

// The turn is put on index 3 first, which no longer exists with two players, and must fall back to
// 0. Sheet games are included because their players are tabs and not columns.
TEST(Sheet, FewerPlayersNeverLeaveTheTurnWithAColumnThatIsGone) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        Pad pad(type, 4);
        pad.TapName(3);
        pad.Set([](Yatzy_Settings& settings) { settings.SetNumberOfPlayers(2); });
        EXPECT_EQ(pad.ActivePlayer(), 0);
    }
}

TEST(Sheet, AnEntryFromElsewhereReplacesTheOldValueThroughItsAnimation) {
    Pad pad(eGameType::Yatzy, 2);
    Enter(pad, 0, Twos, 4);
    // The item is queued for animation before its value changes. Partway through, the label has
    // shrunk but still shows the old 4; the 8 appears later, at full size again.
    pad.Game().ItemsToAnimate = {ScoringMode::Current().GetItemToAnimate(0, 0, Twos)};
    ScoringMode::Current().SetValue({.Column = 0, .type = Twos, .Value = 8});
    pad.Wait(0.2);
    EXPECT_EQ(pad.Reads(0, Twos), "4");
    EXPECT_LT(pad.Cell(0, Twos).view->label->scale(), 1);
    pad.Wait(1);
    EXPECT_EQ(pad.Reads(0, Twos), "8");
    EXPECT_EQ(pad.Cell(0, Twos).view->label->scale(), 1);
}

// Tries each language in a narrow and a wide window with both text sizes. The language is applied
// inside the Set callback, after its code has been stored, since SetLanguage takes no argument.
TEST(Sheet, NoLabelIsCutOrUntranslated) {
    Pad pad(eGameType::MaxiSheet, 6);
    for (const QString& language : Translator::Languages()) {
        for (const QSize size : {QSize(360, 640), QSize(1920, 1080)}) {
            for (const bool large : {false, true}) {
                pad.Resize(size);
                pad.Set([&](Yatzy_Settings& settings) {
                    settings.SetLanguageCode(language);
                    settings.SetPersonalizedTextLarge(large);
                    pad.Game().SetLanguage();
                });
                EXPECT_THAT(pad.BadTexts(), IsEmpty()) << language.toStdString() << ' ' << size.width();
            }
        }
    }
}

// Row names in one label column must be drawn at the same size, even where some need to shrink to
// fit.
TEST(Sheet, TheRowNamesOfALabelColumnShareOneSizeInEveryWindowShape) {
    struct Case {
        eGameType type;
        int players;
    };
    // Long German names wrap or shrink in rows one line tall, beside short ones that fit at the full size.
    for (const auto& [type, players] : {Case{eGameType::Yatzy, 2}, {eGameType::Yatzy, 6}, {eGameType::MaxiSheet, 2}}) {
        Pad pad(type, players);
        pad.Set([&](Yatzy_Settings& settings) {
            settings.SetLanguageCode("de");
            settings.SetPersonalizedTextLarge(true);
            settings.SetShowRightHeaderColumn(true);
            pad.Game().SetLanguage();
            // These flags tell the game that the right column and the text size have changed; the
            // settings were written directly, so the test raises the flags itself.
            pad.Game().RightHeaderVisibilityChanged = true;
            pad.Game().TextSizeChanged = true;
        });
        for (const QSize window : {Pad::Portrait, Pad::Landscape, QSize(800, 800)}) {
            pad.Resize(window);
            const QString shape = QString("%1x%2").arg(window.width()).arg(window.height());
            pad.Photograph(QString("row-names-%1-%2-%3").arg(int(type)).arg(players).arg(shape));
            for (const GameController_ColumnOnScreen* column : pad.Game().Headers) {
                // Keyed by text so that a failure can print which name has which size. Hidden and
                // empty labels are left out because their size says nothing about the column.
                std::map<QString, int> sizes;
                for (const GameController_Item* row : column->gameItems) {
                    if (const UiText* name = row->view->label; row->view->isVisible() && !name->Text().isEmpty())
                        sizes[name->Text()] = name->ShownSize();
                }
                // Keeps the comparison from passing on a nearly empty column. It is an ASSERT
                // because minmax needs at least one element.
                ASSERT_GT(sizes.size(), 10U);
                const auto [smallest, largest] = std::ranges::minmax(sizes | std::views::values);
                EXPECT_EQ(smallest, largest)
                    << players << " players, " << shape.toStdString() << ", " << testing::PrintToString(sizes);
            }
            EXPECT_THAT(pad.BadTexts(), IsEmpty()) << shape.toStdString();
        }
    }
}

// The first Escape closes the editor and keeps the typed name instead of discarding it. With
// nothing left to close, the second one quits.
TEST(Sheet, TheBackKeyEndsTypingFirstAndThenTheApp) {
    Pad pad;
    pad.Hold(pad.Column(0).nameCell, 0.5);
    pad.Type("Eva");
    pad.Key(Qt::Key_Escape);
    EXPECT_EQ(ScoringMode::Current().Results()[0].Name, "Eva");
    EXPECT_FALSE(pad.device.hasQuit);
    pad.Key(Qt::Key_Escape);
    EXPECT_TRUE(pad.device.hasQuit);
}

}  // namespace
