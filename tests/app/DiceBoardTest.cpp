/*
 * Drives the dice board as a player would, by taps, holds, drags and menus, and checks what the
 * sheet, the dice, the log and the history show afterwards. The usual path is Throw, then TapDie
 * to keep dice, then Take or Register, then Hold to enter their value in a row, after which the
 * turn moves on. Many tests cut this path short with an undo, a new game or a change of settings
 * and check that the dice are offered only to the player who may enter them. History is shared by
 * the whole game, and each test starts from a pad of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <numeric>
#include <ranges>

#include "dice/body/DieSides.h"
#include "dice/skins/DieData.h"
#include "game/history/History.h"
#include "game/menu/GameController_Menu.h"
#include "game/modes/ScoringMode.h"
#include "pad/DicePad.h"
#include "pad/Entry.h"
#include "platform/scene/Stage.h"
#include "storage/saves/BackupRestore.h"

using enum eCellType;
using testing::IsEmpty;

namespace {

// Gives text, since Reads returns what a cell shows; no faces give "0".
QString Sum(const std::vector<int>& faces) {
    return QString::number(std::accumulate(faces.begin(), faces.end(), 0));
}

/// What the last entry holds, wherever it went: the screen shows only the active player's sheet.
std::optional<int> LastEntry() {
    // The empty history is handled first because back() needs at least one element.
    return History::Items().empty() ? std::nullopt : History::Items().back().Value;
}

// One suggested cell is enough for true, so a false answer means that no cell in the column is
// suggested.
bool ShowsSuggestions(const DicePad& pad, int column) {
    return std::ranges::any_of(pad.Column(column).gameItems,
                               [](const GameController_Item* cell) { return cell->view->IsSuggested(); });
}

TEST(DiceBoard, ARoundIsThrownKeptTakenAndEntered) {
    for (const auto& [type, size] : {std::pair(eGameType::Yatzy, Pad::Portrait), {eGameType::Maxi, Pad::Landscape}}) {
        DicePad pad(type, 2);
        // Plays the portrait round by touch and the landscape round with the mouse.
        pad.usesTouch = size == Pad::Portrait;
        pad.Resize(size);
        pad.Throw();
        EXPECT_TRUE(pad.Shows("Throw 2"));
        pad.Hold(0, Chance);
        EXPECT_EQ(pad.Reads(0, Chance), "") << "the shield takes the press";

        pad.TapDie(1);
        // A kept die is not thrown again, so its face has to survive the second throw.
        const int kept = pad.Die(1).Value();
        pad.Throw();
        EXPECT_EQ(pad.Die(1).Value(), kept);
        pad.Take();
        EXPECT_TRUE(ShowsSuggestions(pad, 0));

        pad.Hold(0, Chance);
        pad.Wait(0.1);
        EXPECT_EQ(pad.Reads(0, Chance), Sum(pad.Board().Faces()));
        EXPECT_FALSE(ShowsSuggestions(pad, 0));
        EXPECT_EQ(pad.ActivePlayer(), 1);
        // The entry has ended the round: the label counts from 1 again for the next player.
        EXPECT_TRUE(pad.Shows("Throw 1"));
    }
}

TEST(DiceBoard, AnEntryTakesTheDiceValueAlsoWithoutSuggestions) {
    DicePad pad(eGameType::Yatzy, 1);
    pad.Set([](Yatzy_Settings& settings) { settings.SetShowSuggestions(eSuggestion::No); });
    pad.Throw();
    // Keeps the five dice by hand, so the round ends with Register and not with Take.
    for (int idx = 0; idx < 5; ++idx)
        pad.TapDie(idx);
    pad.Register();
    EXPECT_FALSE(ShowsSuggestions(pad, 0));
    pad.Hold(0, Chance);
    EXPECT_EQ(pad.Reads(0, Chance), Sum(pad.Board().Faces()));
}

TEST(DiceBoard, DiceThatHaveBeenEnteredAreOfferedToNobodyUntilTheNextRoll) {
    const struct {
        const char* who;
        std::function<void(Yatzy_Settings&)> rule;
        int column;
    } cases[]{
        {"the next player", [](Yatzy_Settings&) {}, 1},
        {"the same player during the wait", [](Yatzy_Settings& settings) { settings.SetAutoAdvance(3); }, 0},
        {"anyone, with entries anywhere", [](auto& settings) { settings.SetAllowEntryInActivePlayerColumnOnly(false); },
         1},
    };
    for (const auto& [who, rule, column] : cases) {
        SCOPED_TRACE(who);
        DicePad pad(eGameType::Yatzy, 2);
        pad.Set(rule);
        pad.ThrowAndTake({4, 5, 4, 5, 4});
        pad.Hold(0, Chance);
        ASSERT_EQ(pad.Reads(0, Chance), "22");

        // Pair would be worth 10 with these dice. The hold must open the popup without a dice
        // value and leave the row empty.
        pad.Hold(column, Pair);
        EXPECT_EQ(pad.Reads(column, Pair), "");
        ASSERT_TRUE(pad.Named("entryPopup"));
        EXPECT_FALSE(pad.Named("dice value"));
        pad.Tap(pad.Named("close"));

        // A new roll has to bring the offer back: 6 + 6 = 12. The case in column 0 stops before
        // this, since the turn is still waiting to move on there.
        if (column == 1) {
            pad.ThrowAndTake({6, 6, 1, 2, 3});
            pad.Tap(1, Pair);
            pad.Tap(pad.Named("dice value"));
            EXPECT_EQ(pad.Reads(1, Pair), "12");
        }
    }
}

TEST(DiceBoard, AnEntryThatIsTakenBackGivesItsDiceBackToItsPlayerOnly) {
    // In a score-a-sheet game the screen shows the active player's sheet, so the next player's column is 0 there too.
    const struct {
        eGameType type;
        QString undo;
        int nextPlayersColumn;
    } cases[]{
        {eGameType::Yatzy, "undo arrow", 1},
        {eGameType::YatzySheet, "menu", 0},
        {eGameType::YatzySheet, "history", 0},
    };
    for (const auto& [type, undo, nextPlayersColumn] : cases) {
        SCOPED_TRACE(testing::Message() << int(type) << ", " << undo.toStdString());
        DicePad pad(type, 2);
        pad.ThrowAndTake({4, 5, 4, 5, 4});
        pad.Hold(0, Chance);
        ASSERT_EQ(LastEntry(), 22);
        ASSERT_EQ(pad.ActivePlayer(), 1);

        // The undo has to restore both the turn and the offer, so the first player can enter the
        // same dice elsewhere or again.
        pad.Undo(undo);
        EXPECT_EQ(pad.ActivePlayer(), 0);
        EXPECT_EQ(pad.Reads(0, Chance), "");
        pad.Tap(0, Pair);
        ASSERT_TRUE(pad.Named("dice value"));
        // The best pair of 4, 5, 4, 5, 4 is 5 + 5.
        EXPECT_EQ(pad.Texts(pad.Named("dice value")), QStringList{"10"});
        pad.Tap(pad.Named("close"));
        pad.Hold(0, Chance);
        EXPECT_EQ(LastEntry(), 22);

        ASSERT_EQ(pad.ActivePlayer(), 1);
        // Once the dice are entered for the second time, the offer is used up again and must not
        // reach the next player.
        pad.Hold(nextPlayersColumn, Pair);
        EXPECT_EQ(pad.Reads(nextPlayersColumn, Pair), "");
        ASSERT_TRUE(pad.Named("entryPopup"));
        EXPECT_FALSE(pad.Named("dice value"));
        pad.Tap(pad.Named("close"));
    }
}

/// An entry of the first player and then one of the second, each thrown and taken. In a sheet game the second player
/// enters in the first column of their own sheet. Gives the second player's column.
int BothEnter(DicePad& pad, eGameType type, const std::vector<int>& firstFaces, eCellType firstRow,
              const std::vector<int>& secondFaces, eCellType secondRow) {
    const int secondPlayersColumn = type == eGameType::Yatzy ? 1 : 0;
    // The first hold moves the turn on, so the second throw belongs to the second player. This
    // order decides whose dice are left on the board.
    pad.ThrowAndTake(firstFaces);
    pad.Hold(0, firstRow);
    pad.ThrowAndTake(secondFaces);
    pad.Hold(secondPlayersColumn, secondRow);
    return secondPlayersColumn;
}

TEST(DiceBoard, AfterTwoUndosInARowTheEarlierPlayerIsOfferedNoneOfTheLaterPlayersDice) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        for (const QString& way : Pad::UndoWays) {
            SCOPED_TRACE(testing::Message() << int(type) << ", " << way.toStdString());
            DicePad pad(type, 3);
            BothEnter(pad, type, {1, 2, 3, 3, 4}, Chance, {4, 5, 4, 5, 4}, Chance);
            ASSERT_EQ(LastEntry(), 22);

            // The first undo takes back the second player's 22 and the next one the first player's
            // 13. The board still holds the second player's faces, which the first player never
            // threw.
            pad.Undo(way);
            pad.Undo(way);
            ASSERT_THAT(History::Items(), IsEmpty());
            EXPECT_EQ(pad.ActivePlayer(), 0);
            EXPECT_FALSE(pad.OffersDice(0, Chance)) << "the dice lie as the second player entered them";
            // Asked once more after OffersDice, to make sure that looking for an offer has not
            // entered anything.
            EXPECT_THAT(History::Items(), IsEmpty());
        }
    }
}

TEST(DiceBoard, AnUndoLeavesTheDiceOfANewerRollOnOfferToThePlayerWhoThrewThem) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        SCOPED_TRACE(int(type));
        DicePad pad(type, 2);
        // The first player enters 22 and the second a pair of twos. The throw after that puts
        // newer dice of the first player on the board.
        const int secondPlayersColumn = BothEnter(pad, type, {4, 5, 4, 5, 4}, Chance, {2, 2, 1, 1, 3}, Pair);
        pad.ThrowAndTake({6, 6, 1, 2, 3});

        pad.TapUndoButton();
        pad.Press("Button_Yes");
        ASSERT_EQ(pad.ActivePlayer(), 1);
        EXPECT_FALSE(pad.OffersDice(secondPlayersColumn, Pair)) << "the first player threw the dice that lie there";

        pad.TapUndoButton();
        pad.Press("Button_Yes");
        ASSERT_EQ(pad.ActivePlayer(), 0);
        // The first player has the turn again and also threw the dice that lie there, so chance
        // takes 6 + 6 + 1 + 2 + 3 = 18 and not the former 22.
        pad.Hold(0, Chance);
        EXPECT_EQ(LastEntry(), 18) << "the dice that lie there now, not those of the entry";
    }
}

TEST(DiceBoard, AfterAYahtzeeBonusTheDiceGoIntoAnotherRowToo) {
    DicePad pad(eGameType::Yahtzee, 2);
    // Yatzy has to hold 50 already for another five of a kind to earn a bonus. The bonus of 100
    // makes it 150.
    pad.Cell(0, Yatzy).SetValue(50);
    pad.TapName(0);
    pad.ThrowAndTake({6, 6, 6, 6, 6});
    pad.Tap(0, Yatzy);
    pad.Tap(pad.Named("bonus"));
    ASSERT_EQ(pad.Reads(0, Yatzy), "150");
    // The bonus uses up neither the dice nor the turn: the five sixes still go in as 30, and only
    // then does the next player follow.
    pad.Hold(0, Sixes);
    EXPECT_EQ(pad.Reads(0, Sixes), "30");
    EXPECT_EQ(pad.ActivePlayer(), 1);
}

TEST(DiceBoard, OneTapMovesADieOnceWithSwipesOnOrOff) {
    DicePad pad(eGameType::Yatzy, 2);
    pad.Throw();
    for (const bool swipes : {true, false}) {
        pad.Set([&](Yatzy_Settings& settings) { settings.SetAllowSwipeToChangeSkin(swipes); });
        // Cleared for each setting, so the two moves counted below, one to the strip and one back,
        // belong to this pass alone.
        pad.lines.clear();
        pad.TapDie(2);
        EXPECT_TRUE(pad.Die(2).IsSaved);
        pad.TapDie(2);
        EXPECT_FALSE(pad.Die(2).IsSaved);
        EXPECT_EQ(pad.lines.filter("MyNetworkManager.MoveDieTo").size(), 2);
    }

    // A drag that starts on one die and ends on another is no tap and moves nothing.
    pad.Drag(pad.PlaceOf(0), pad.PlaceOf(1));
    // The press begins while a popup is open and is released after it has closed. Such a half-seen
    // press must not count as a tap, so no die may be saved at the end.
    pad.Game().popupOpen = true;
    pad.Down(pad.PlaceOf(0));
    pad.Game().popupOpen = false;
    pad.Up();
    pad.WaitForDice();
    EXPECT_TRUE(pad.Board().AllPhysDieActive());
}

TEST(DiceBoard, TheLogTellsTheTimeOfAThrowAndWhatEachGestureWasTakenFor) {
    DicePad pad(eGameType::Yatzy, 3);
    pad.lines.clear();
    pad.Throw();
    EXPECT_THAT(pad.lines.filter("MyNetworkManager.Button_Roll_Pressed").join('\n').toStdString(),
                testing::MatchesRegex(".*\\[NumberOfRollsMade=0, Time=19:3[0-9]:[0-9][0-9]\\.[0-9][0-9][0-9]\\]"));

    const QString kept = pad.Die(2).Name();
    const QString other = pad.Die(3).Name();
    const struct {
        QSize window;
        bool touch;
        int die;  // tapped: it is kept, or put back
        QStringList lines;
    } cases[]{
        {Pad::Portrait, false, 2, {"MouseButtonDown Die:" + kept, "MouseButtonUp Die:" + kept}},
        {Pad::Portrait, true, 2, {"TouchPhase.Began Die:" + kept, "TouchPhase.Ended portrait2 Die:" + kept}},
        {Pad::Portrait, true, 3, {"TouchPhase.Began Die:" + other, "TouchPhase.Ended portrait3 Die:" + other}},
        {Pad::Landscape, true, 3, {"TouchPhase.Began Die:" + other, "TouchPhase.Ended landscape Die:" + other}},
        {Pad::Landscape, true, 3, {"TouchPhase.Began Die:" + other, "TouchPhase.Ended landscape2 Die:" + other}},
    };
    // Matches only the position at the end of a line. It is checked and then cut off, since the
    // exact place is not fixed while the rest of the line is.
    static const QRegularExpression place(", Pos: \\([0-9]+\\.[0-9], [0-9]+\\.[0-9]\\)$");
    for (const auto& [window, touch, die, lines] : cases) {
        pad.Resize(window);
        pad.usesTouch = touch;
        pad.lines.clear();
        pad.TapDie(die);
        QStringList logged = pad.lines.filter("SwipeHandler_Dice.Update ");
        for (QString& line : logged) {
            EXPECT_TRUE(line.contains(place)) << line.toStdString();
            line.remove(place).remove("VelmorrinV2: SwipeHandler_Dice.Update ");
        }
        EXPECT_EQ(logged, lines);
    }
}

TEST(DiceBoard, ASwipeAlongTheStripChangesTheDiceSkinForGood) {
    DicePad pad(eGameType::Yatzy, 3);
    // Starts in the middle of the strip and returns the index of the skin that applies after the
    // drag.
    const auto swipe = [&](QPointF travel) {
        const QPointF start = pad.Centre(pad.Strip().saveArea);
        pad.Drag(start, start + travel);
        return DieData::Instance()->GetSkinIndex(DieData::Instance()->Applied().Name);
    };
    EXPECT_EQ(swipe({-200, 0}), 1);
    // 40 units are too short for a swipe, so the skin stays at 1; only the longer drag back
    // returns it to 0.
    EXPECT_EQ(swipe({-40, 0}), 1);
    EXPECT_EQ(swipe({200, 0}), 0);
    pad.Resize(Pad::Landscape);
    // In landscape the strip runs downwards, so the swipe does too.
    EXPECT_EQ(swipe({0, 200}), 1);
    // The skin has to survive a restart. With swipes switched off, the same long drag must then
    // leave it alone.
    pad.Restart();
    pad.Set([](Yatzy_Settings& settings) { settings.SetAllowSwipeToChangeSkin(false); });
    EXPECT_EQ(swipe({-200, 0}), 1);
}

TEST(DiceBoard, SavedDiceStayInTheirTrayInReadingOrderWhenTheWindowChangesShape) {
    for (const eGameType type : {eGameType::Yatzy, eGameType::Maxi}) {
        DicePad pad(type, 2);
        pad.Throw();
        pad.Tap(pad.Strip().button_Take);
        for (const QSize size : {Pad::Landscape, QSize(800, 820), QSize(1600, 500), Pad::Portrait}) {
            pad.Resize(size);
            pad.Frame();
            pad.WaitForDice();
            const double half = FloorLevel * DiceCamera::UnitsPerWorldUnit();
            // Shrinks the strip by half a die on each side, so a centre inside this room means
            // that the whole die lies within the strip.
            const QRectF room = AreaIn(pad.Root(), pad.Strip().saveArea) - QMarginsF(half, half, half, half);
            std::map<double, int> facesByPlace;
            for (int idx = 0; idx < std::ssize(pad.Board().PhysicsDice); ++idx) {
                EXPECT_TRUE(room.contains(pad.PlaceOf(idx)));
                // x + y grows along a row as well as down a column, so one key sorts the dice in
                // reading order in both orientations. The faces must then never fall, though equal
                // ones may follow each other.
                facesByPlace[pad.PlaceOf(idx).manhattanLength()] = pad.Die(idx).Value();
            }
            EXPECT_TRUE(std::ranges::is_sorted(facesByPlace | std::views::values));
        }
    }
}

/// Where die 0 is laid near a control: on the floor as near the middle of the board as it can lie over the control,
/// or as near the control as the walls let it.
struct NearControl {
    Pose die;
    /// A point of the control, under the die when the die covers it.
    QPointF press;
};

// Works in screen units and turns the result into a world position only at the end.
NearControl LayOut(const DicePad& pad, QQuickItem* control) {
    const DiceCamera& camera = *DiceBoardScreen::Instance()->diceCamera;
    // QRectF takes its top left corner first. The world corner with positive x and negative z is
    // the one that lies there on the screen; with the corners exchanged the rectangle would have a
    // negative size and could not be used for clamping.
    const QRectF walls = QRectF(camera.WorldToScreenPoint({RollBox::HalfWidth, 0, -RollBox::HalfWidth}),
                                camera.WorldToScreenPoint({-RollBox::HalfWidth, 0, RollBox::HalfWidth}));
    const double half = FloorLevel * DiceCamera::UnitsPerWorldUnit();
    // Draws the edges in by two units, so that the press lands within the control and not on its
    // border.
    const QRectF area = AreaIn(pad.Root(), control) - QMarginsF(2, 2, 2, 2);
    const auto clamp = [](QPointF point, const QRectF& into) {
        return QPointF(std::clamp(point.x(), into.left(), into.right()),
                       std::clamp(point.y(), into.top(), into.bottom()));
    };
    // The inner clamp moves the centre of the board to the nearest point of the control. The outer
    // one pulls that point back until the die fits between the walls, which may take it off the
    // control again.
    const QPointF middle = clamp(clamp(walls.center(), area), walls - QMarginsF(half, half, half, half));
    // When the walls have moved the die, clamping once more gives the nearest point on the control
    // to press.
    return {{camera.ScreenToWorldPoint(middle) + QVector3D(0, FloorLevel, 0), DieSides::GetRotationForNumber(1)},
            clamp(middle, area)};
}

/// Puts a die down at rest, as if it had rolled there.
void LayAtRest(MyPhysicsDie& die, const Pose& pose) {
    // The pose is set while the die has its save behaviour; play behaviour comes back only when
    // the die is in place.
    die.SetSaveBehavior();
    die.Place(pose);
    die.SetPlayBehavior();
}

TEST(DiceBoard, ADieThatComesToRestOverTheStripOrTheMenuSlidesClearAndATapKeepsIt) {
    const struct {
        const char* control;
        std::function<QQuickItem*(DicePad&)> find;
        std::function<bool(DicePad&)> acted;
    } controls[]{
        {"menu", [](DicePad& pad) { return pad.Game().Headers[0]->nameCell; },
         [](DicePad& pad) {
             pad.Wait(GameController_Menu::SlideSeconds);
             return pad.Named("menu") != nullptr;
         }},
        {"Throw", [](DicePad& pad) { return pad.Strip().button_Throw; },
         [](DicePad& pad) { return pad.Board().rollState.EState == RollState::eState::WaitingForRegistration; }},
        {"Take", [](DicePad& pad) { return pad.Strip().button_Take; },
         [](DicePad& pad) {
             return pad.Board().rollState.EState == RollState::eState::Button_Take_Pressed_AllDiceAtSaveArea;
         }},
    };
    // Counts the cases in which the die really lay over the press point.
    int covered = 0;
    for (const QSize size : {QSize(720, 1280), QSize(768, 1024), QSize(800, 880), QSize(800, 820), QSize(800, 800),
                             QSize(820, 800), QSize(1024, 768), QSize(1280, 720)}) {
        for (const auto& [name, find, acted] : controls) {
            SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height() << ' ' << name);
            DicePad pad(eGameType::Yatzy, 2);
            pad.Resize(size);
            pad.Throw();
            // With dice 1 to 3 kept, only dice 0 and 4 take part in the second roll.
            for (int idx = 1; idx <= 3; ++idx)
                pad.TapDie(idx);

            // The second roll: die 0 comes to rest by the control, die 4 in the middle.
            const DiceCamera& camera = *DiceBoardScreen::Instance()->diceCamera;
            const NearControl near = LayOut(pad, find(pad));
            // Taps the button itself, so the two dice can be laid while the roll is still going
            // on; WaitForDice follows only after that.
            pad.Tap(pad.Strip().button_Throw);
            LayAtRest(pad.Die(0), near.die);
            LayAtRest(pad.Die(4), {{0, FloorLevel, 0}, DieSides::GetRotationForNumber(6)});
            // Has to be asked before the wait, in which the die slides away. The comparison adds 1
            // or 0.
            covered += camera.CheckDieTouch(near.press) == &pad.Die(0);
            pad.WaitForDice();

            EXPECT_TRUE(pad.Shows("Throw 3")) << "the roll has ended";
            EXPECT_EQ(pad.Die(0).Value(), 1);
            // The die may slide but not turn, or it would show another face than the one it came
            // to rest on.
            EXPECT_EQ(pad.Die(0).GetPose().rotation, near.die.rotation);
            EXPECT_EQ(camera.CheckDieTouch(near.press), nullptr) << "the control is uncovered";

            pad.TapDie(0);
            EXPECT_TRUE(pad.Die(0).IsSaved) << "the tap keeps the die";
            // The same point that the die may have covered must now reach the control. For Throw
            // this is the third roll, after which the board waits for the registration.
            pad.Tap(near.press);
            pad.WaitForDice();
            EXPECT_TRUE(acted(pad));
        }
    }
    // Without this bound the test could pass without a single covered control.
    EXPECT_GE(covered, 4) << "near square, dice can come to rest under the strip and the menu";
}

TEST(DiceBoard, UnusedThrowsAreSavedOncePerRoundAndCanBeSpent) {
    DicePad pad(eGameType::Maxi, 2);
    pad.Set([](Yatzy_Settings& settings) {
        settings.SetAllowSavedThrows(true);
        settings.SetAutoAdvance(std::nullopt);
    });
    pad.ThrowAndTake({1, 1, 2, 3, 4, 6});
    pad.Hold(0, Chance);
    // A second entry from the same round must not save the two unused throws again, so the count
    // stays at 2.
    Enter(pad, 0, Ones, {"left strip 2"});
    EXPECT_EQ(pad.Reads(0, Ones), "2");
    EXPECT_EQ(ScoringMode::Current().GetSavedThrows(), 2);

    pad.TapName(0);
    // Three throws of the round and the two saved ones make five. After them nothing is left to
    // spend and the button disappears.
    for (int roll = 0; roll < 5; ++roll)
        pad.Throw();
    EXPECT_EQ(ScoringMode::Current().GetSavedThrows(), 0);
    EXPECT_FALSE(pad.Strip().button_Throw->isVisible());
}

TEST(DiceBoard, SwitchingDiceOffInMidRoundGivesTheWholeSheetBack) {
    DicePad pad(eGameType::Yatzy, 2);
    pad.Throw();
    pad.Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(false); });
    EXPECT_FALSE(pad.Game().diceCamera->isVisible());
    // The sheet takes the full size of the window again, including the part that the dice board
    // had.
    EXPECT_EQ(pad.Game().gamePanel->size(), pad.Root()->size());
    EXPECT_FALSE(ShowsSuggestions(pad, 0));
    // With the dice off, a hold no longer depends on a roll: it enters 18, three sixes.
    pad.Hold(0, Sixes);
    EXPECT_EQ(pad.Reads(0, Sixes), "18");
}

TEST(DiceBoard, NothingOfARoundIsCarriedIntoAnotherGame) {
    // The map runs through the names in sorted order and not as written here. That does no harm,
    // as each way gets its own pad.
    const std::map<QString, std::function<void(DicePad&)>> ways{
        {"new game",
         [](DicePad& pad) {
             pad.Menu("new game");
             pad.Press("Button_Yes");
         }},
        {"load",
         [](DicePad& pad) {
             BackupRestore::RestoreGame("Earlier", true, true);
             pad.Game().GameTypeChanged = true;
         }},
        {"six dice", [](DicePad& pad) { pad.Set([](Yatzy_Settings& rules) { rules.SetGameType(eGameType::Maxi); }); }},
        {"sheets",
         [](DicePad& pad) { pad.Set([](Yatzy_Settings& rules) { rules.SetGameType(eGameType::YatzySheet); }); }},
    };
    for (const auto& [way, replaceGame] : ways) {
        SCOPED_TRACE(way.toStdString());
        DicePad pad(eGameType::Yatzy, 2);
        // Saved before the throw, so the load brings back a game in which nothing has been rolled.
        ASSERT_TRUE(BackupRestore::BackupGame("Earlier"));
        pad.Throw();
        ASSERT_TRUE(ShowsSuggestions(pad, 0));

        replaceGame(pad);
        pad.Wait(0.1);
        EXPECT_TRUE(pad.Shows("Throw 1"));
        // Before the first throw of a round the dice lie in the strip and none is on the board.
        EXPECT_TRUE(pad.Board().AllPhysDieSaved());
        EXPECT_FALSE(ShowsSuggestions(pad, 0));
        pad.Hold(0, Chance);
        EXPECT_EQ(pad.Reads(0, Chance), "") << "nothing has been thrown in this game";
    }
}

TEST(DiceBoard, ANewGameCanBeThrownThoughTheLastEntryLeftTheTurnWhereItWas) {
    DicePad pad(eGameType::Yatzy, 2);
    // The last entry does not move the turn, so the board cannot rely on a change of player to
    // start its round afresh.
    pad.Set([](Yatzy_Settings& settings) { settings.SetAutoAdvance(Yatzy_Settings::AutoAdvanceNever); });
    pad.FillSheet();
    pad.Tap(pad.Named("close"));
    pad.TapUndoButton();
    pad.Press("Button_Yes");
    EXPECT_TRUE(pad.Shows("Throw 1"));
}

TEST(DiceBoard, SuggestionsMoveWithTheirPlayerAndEndWithTheTurn) {
    DicePad pad(eGameType::Yatzy, 3);
    const auto playTurn = [&] {
        pad.Throw();
        pad.Take();
        ASSERT_TRUE(ShowsSuggestions(pad, pad.ActivePlayer()));
    };
    playTurn();
    // The player is moved after the dice have been taken. The suggestions have to leave column 0
    // and follow to column 1.
    pad.DragPlayer(0, 1);
    EXPECT_FALSE(ShowsSuggestions(pad, 0));
    EXPECT_TRUE(ShowsSuggestions(pad, 1));

    pad.Hold(1, Chance);
    pad.Wait(0.1);
    playTurn();
    pad.TapUndoButton();
    pad.Press("Button_Yes");
    // Neither the player who had just thrown nor the one who gets the turn back may be shown
    // values of these dice.
    EXPECT_FALSE(ShowsSuggestions(pad, 2));
    EXPECT_FALSE(ShowsSuggestions(pad, 1));

    pad.TapName(2);
    playTurn();
    // Removes the third player and adds one again. The new column 2 must not inherit the
    // suggestions of the old one.
    for (const int players : {2, 3})
        pad.Set([&](Yatzy_Settings& settings) { settings.SetNumberOfPlayers(players); });
    EXPECT_FALSE(ShowsSuggestions(pad, 2));
    EXPECT_FALSE(ShowsSuggestions(pad, 0));
}

TEST(DiceBoard, ItsTextsFitInEveryLanguageAndOrientation) {
    DicePad pad(eGameType::Maxi, 2);
    for (const QString& language : Translator::Languages()) {
        for (const QSize size : {Pad::Portrait, Pad::Landscape}) {
            pad.Resize(size);
            pad->Texts().SetLanguage(language);
            // Starts a fresh round in each pass; the Take of the pass before has ended the last
            // one.
            pad.Board().SetRollAllowed(true);
            pad.Throw();
            EXPECT_THAT(pad.BadTexts(), IsEmpty());
            pad.Take();
            EXPECT_THAT(pad.BadTexts(), IsEmpty());
        }
    }
}

TEST(DiceBoard, DiceAtRestCauseNoRepaint) {
    DicePad pad(eGameType::Yatzy, 2);
    pad.Throw();
    pad.TapDie(0);
    const auto runFrames = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            pad.Frame();
            // Gives the event loop time to draw, so that a repaint asked for by the frame would
            // really happen and be counted.
            QTest::qWait(5);
        }
    };
    // Lets the repaints that the throw and the tap still owe run out. The spy is made only
    // afterwards and so counts nothing but frames drawn at rest.
    runFrames();
    QSignalSpy repaints(&pad->Screen(), &QQuickWindow::frameSwapped);
    runFrames();
    EXPECT_EQ(repaints.count(), 0);
}

}  // namespace
