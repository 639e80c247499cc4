/*
 * Holds the moods of the monkey: longer courses of action that are put together from single
 * events. They know the screen mainly through Survey::TopLayer, which is asked again after each
 * gesture because the controls found before may no longer exist. Most moods first call
 * LeaveDialogs to get back to the sheet and give up if that fails. ExpectWayBackToTheGame repeats
 * LeaveDialogs and TakeTurn until an entry of the monkey's own has been counted.
 */
#include <gtest/gtest.h>

#include "ai/driver/GameController_AI.h"
#include "ai/driver/Seating.h"
#include "app/monkey/Monkey.h"
#include "game/history/History.h"
#include "game/menu/GameController_Menu.h"
#include "platform/ui/controls/UiToggle.h"
#include "settings-dialog/tutorials/Tutorial_Shield.h"

namespace {

// An entry that is listed more often is picked more often: settings 3 times in 14, undo once.
constexpr const char* MenuEntries[]{"new game",   "undo",    "history", "load",     "load",     "save",     "save",
                                    "statistics", "connect", "connect", "settings", "settings", "settings", "help"};
constexpr const char* ShapeControls[]{"GameTypeDropdown", "NumberOfUsersSlider", "EnableDicePlay", "PlayAgainstDevice"};

// Gives the first control with exactly this description, or null, which Tap ignores.
UiPressArea* Find(const Survey::Layer& layer, const QString& description) {
    const auto found = std::ranges::find(layer.controls, description, Survey::Describe);
    return found == layer.controls.end() ? nullptr : *found;
}

bool IsTouring(const Pad& pad) {
    return qobject_cast<Tutorial_Shield*>(Survey::TopLayer(pad).backdrop) || pad.Named("tutorialPopup");
}

}  // namespace

void Monkey::Play() {
    for (int turns = chance.Range(5, 70); turns > 0 && GoesOn(); --turns) {
        if (OneIn(12))
            Interrupt();
        if (LeaveDialogs())
            TakeTurn();
        // The popup at the end of a game is a dialog like any other.
        if (wasAtEndOfGame)
            return Flail();
    }
}

// Takes one step towards an entry, which need not be the entry itself: starting a new game,
// passing the turn or waiting for the computer uses up the call.
void Monkey::TakeTurn() {
    if (!pad.Game().UndoEnabled()) {
        Pick("new game");
        return Tap(Find(Survey::TopLayer(pad), "Button_Yes"));
    }
    std::ignore = pad.WaitUntil([this] { return !pad.Game().AutoAdvanceRunning; }, 5);
    pad.Frame();
    if (GameController_AI::Instance()->AI_Running)
        return WatchComputer();
    // The turn may be set never to move on by itself.
    if (pad.Settings().PlayersTakeTurns() && Seating::IsComputer(pad.ActivePlayer()))
        return PassTurn();
    if (pad.Settings().InAppDicePlay())
        PlayDice();

    // Looked up after the dice have been played, so the cells are those of the screen as it is
    // now.
    const std::vector<GameController_Item*> cells = Survey::OpenCells(pad);
    if (cells.empty())
        PassTurn();
    else
        Enter(*AnyOf(cells));
}

// Any change of the history's revision counts as the computer's entry. If it comes within the
// short, impatient wait, the long wait below ends at once.
void Monkey::WatchComputer() {
    const int before = History::Revision();
    const auto hasEntered = [before] { return History::Revision() != before; };
    // Now and then it runs out of patience, and meddles.
    if (OneIn(4) && !pad.WaitUntil(hasEntered, chance.Range(0.f, 8.f)))
        return Interrupt();
    EXPECT_TRUE(pad.WaitUntil(hasEntered, 300)) << "the computer does not finish its turn";
    ++tally["computer turns"];
    // Watching makes no event, so the check that Make would have run is called here.
    Check();
}

// The column is drawn from all players, the active one included, so it may take several calls
// until the turn has moved.
void Monkey::PassTurn() {
    Tap(pad.Column(chance.Range(0, pad.Settings().NumberOfPlayers())).nameCell);
}

void Monkey::PlayDice() {
    // Waits until no die rolls or glides. One time in eight it gives up after a moment, so that
    // the next tap falls into the movement.
    const auto settle = [this] {
        const auto moves = [](const MyPhysicsDie* die) { return die->IsRolling() || die->Tween().IsRunning(); };
        std::ignore = pad.WaitUntil(
            [&] {
                return !pad.Board().rollState.RollInProcess && std::ranges::none_of(pad.Board().PhysicsDice, moves);
            },
            OneIn(8) ? chance.Range(0.f, 1.f) : 20);
    };
    do {
        Tap(pad.Strip().button_Throw);
        // Adds one only if the tap has really started a roll. It must be read before settle, which
        // waits for this flag to fall.
        tally["throws"] += pad.Board().rollState.RollInProcess;
        settle();
        // Each round goes on with a chance of two in three, which makes two taps on average. The
        // same die may be hit twice and so go back.
        while (!pad.Board().PhysicsDice.empty() && !OneIn(3))
            Tap(pad.PlaceOf(chance.Range(0, int(pad.Board().PhysicsDice.size()))));
        settle();
    } while (OneIn(3));
    Tap(pad.Strip().button_Take);
    settle();
    Tap(pad.Strip().button_Register);
}

// Taps at random through the popup, so it may also be cancelled. The entry is counted only if the
// history has grown.
void Monkey::Enter(GameController_Item& cell) {
    const size_t entries = History::Items().size();
    OneIn(3) ? Hold(cell.view) : Tap(cell.view);
    // Six single dice and the saved throws make the longest way through the entry popup.
    for (int taps = 0; taps < 12 && pad.Game().popupOpen && History::Items().size() == entries; ++taps) {
        if (const Survey::Layer layer = Survey::TopLayer(pad); !layer.controls.empty())
            Tap(AnyOf(layer.controls));
    }
    tally["entries"] += History::Items().size() > entries;
}

void Monkey::Pick(const QString& menuEntry) {
    Tap(pad.Game().Headers[0]->nameCell);
    // The menu must have finished sliding before its entry is tapped.
    pad.Wait(GameController_Menu::SlideSeconds);
    Tap(Find(Survey::TopLayer(pad), "menu " + menuEntry));
}

void Monkey::Reshape() {
    if (!LeaveDialogs())
        return;
    Pick("settings");
    Tap(pad.Named("gameTab"));
    for (const QString name : ShapeControls) {
        // Searched anew for each name, since the previous change may have rebuilt the dialog.
        UiPressArea* control = Find(Survey::TopLayer(pad), name);
        const auto* toggle = qobject_cast<UiToggle*>(control);
        // A toggle is given a wanted state, on in two of three cases, and is tapped only if it
        // differs: one that is off and wanted on is tapped, one already on is left. The other
        // controls are skipped half of the time.
        if (!control || (toggle ? toggle->IsOn() == !OneIn(3) : OneIn(2)))
            continue;
        if (auto* slider = qobject_cast<UiSlider*>(control)) {
            // Few players finish more games.
            const int players = chance.Range(1, OneIn(4) ? 7 : 3);
            Make("tap", Format("{0} at {1}", name, players), [&] { pad.Slide(slider, players); });
        } else {
            // If this opens a list of options, the step below takes option 0, 3 or 6 half of the
            // time and otherwise any from 0 to 8.
            Tap(control);
        }
        // Every third game type is one that the computer can play.
        if (pad.Named("option 0"))
            Tap(pad.Named(Format("option {0}", OneIn(2) ? 3 * chance.Range(0, 3) : chance.Range(0, 9))));
    }
    LeaveDialogs();
}

void Monkey::Rummage() {
    if (!LeaveDialogs())
        return;
    const QString entry = AnyOf(MenuEntries);
    Pick(entry);
    // Adding false still creates the key, so an entry that never opened a dialog shows up in the
    // report with 0.
    tally["visits to " + entry] += Survey::TopLayer(pad).backdrop != nullptr;
    for (int presses = chance.Range(3, 80); presses > 0 && GoesOn(); --presses) {
        const Survey::Layer layer = Survey::TopLayer(pad);
        if (!layer.backdrop)
            return;
        // A drawn close button is pressed only one time in three, or visits would be short. When
        // it is spared, the round passes without an event but still counts as a press.
        if (layer.controls.empty() || OneIn(15))
            Interrupt();
        else if (UiPressArea* control = AnyOf(layer.controls); control->objectName() != "close" || OneIn(3))
            Work(control);
    }
}

void Monkey::TakeTour() {
    if (!LeaveDialogs())
        return;
    const bool isAboutDice = OneIn(2);
    Pick(isAboutDice ? "settings" : "connect");
    Tap(pad.Named("diceTab"));
    Tap(pad.Named(isAboutDice ? "TutorialButton" : "tutorial"));
    Tap(Find(Survey::TopLayer(pad), "Button_Yes"));

    // The limit on steps is needed because a step may only wait, which does not bring the end of
    // the run any nearer.
    for (int steps = 0; steps < 150 && GoesOn() && IsTouring(pad); ++steps) {
        pad.Wait(chance.Range(0.f, 0.7f));
        QQuickItem* next = pad.Named("tutorialNext");
        QQuickItem* frame = pad.Named("tutorialFrame");
        const std::vector<MyPhysicsDie*>& dice = pad.Board().PhysicsDice;
        // The first die that is not saved yet, or the end if there is none.
        const auto inPlay = std::ranges::find(dice, false, &MyPhysicsDie::IsSaved);
        if (OneIn(12)) {
            Interrupt();
        } else if (next) {
            Tap(next);
            tally[isAboutDice ? "dice tutorials finished" : "network tutorials finished"] += !IsTouring(pad);
        } else if (frame && !OneIn(3)) {
            Tap(AnyPointOf(frame));
        } else if (pad.Board().TutorialRunning && !dice.empty() && OneIn(3)) {
            Tap(pad.Strip().button_Throw);
        } else if (!dice.empty()) {
            // Usually taps a die that is still in play. Otherwise any die is taken, perhaps a
            // saved one that then goes back.
            const bool savesOne = inPlay != dice.end() && !OneIn(4);
            Tap(pad.PlaceOf(savesOne ? int(inPlay - dice.begin()) : chance.Range(0, int(dice.size()))));
        }
    }
}

void Monkey::Flail() {
    for (int left = chance.Range(10, 150); left > 0 && GoesOn(); --left) {
        const Survey::Layer layer = Survey::TopLayer(pad);
        layer.controls.empty() || OneIn(2) ? Interrupt() : Work(AnyOf(layer.controls));
    }
}

// Returns true once no backdrop is left. A single popup may lead to another, so it has 20 attempts
// before the test fails with the end of the texts on screen.
bool Monkey::LeaveDialogs() {
    for (int attempts = 0; attempts < 20 && !testing::Test::HasFailure(); ++attempts) {
        const Survey::Layer layer = Survey::TopLayer(pad);
        if (!layer.backdrop) {
            EXPECT_FALSE(pad.Game().popupOpen) << "the game waits for a popup that is not there";
            return true;
        }
        LeaveTopLayer(layer);
    }
    if (!testing::Test::HasFailure())
        ADD_FAILURE() << "there is no way out of: " << pad.Texts().join(" | ").right(600).toStdString();
    return false;
}

void Monkey::LeaveTopLayer(const Survey::Layer& layer) {
    // Tried in this order. The draw is made once for the list, so only one of No and Yes is
    // considered in a call, and a later attempt may choose the other.
    for (const char* wayOut : {"close", OneIn(2) ? "Button_No" : "Button_Yes", "Button_OK", "Button_Cancel"}) {
        if (UiPressArea* control = Find(layer, wayOut))
            return Tap(control);
    }
    if (IsTouring(pad))
        return Key(Qt::Key_Escape);
    // With no button to use, it taps 3 pixels inside the top right corner, at 267, 3 in a window
    // 270 wide.
    Tap(QPointF(pad.Root()->width() - 3, 3));
}

// GoesOn is not asked, so this also works after Run has used up its events.
void Monkey::ExpectWayBackToTheGame() {
    // It may take a new game or a change of player first, or every turn that the computer has left in this game: each
    // of its entries is a step on the way, so only the attempts since the last entry of anyone's count.
    const int entries = tally["entries"];
    int revision = History::Revision();
    for (int attempts = 0; tally["entries"] == entries; ++attempts) {
        if (!LeaveDialogs())
            return;
        if (History::Revision() != revision) {
            revision = History::Revision();
            attempts = 0;
        }
        ASSERT_LT(attempts, 150) << "no entry can be made";
        TakeTurn();
    }
    ++tally["ways back to the game"];
}
