/*
 * Leads the user through a practice round, one stage at a time. `StartTutorial` parks the user's
 * game, starts a new one and enters the first stage. A stage shows its text and names its
 * successor, either directly in `Tell` or through `Await`, which ties it to a signal of the board
 * or the entry popup. The four press locks of the board carry over from stage to stage, so a stage
 * relies on what earlier ones have locked or opened. `StopTutorial` lifts the locks and brings the
 * parked game back.
 */
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"

#include <algorithm>

#include "dice/board/GameController_DiceThrower.h"
#include "dice/view/DiceBoardScreen.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/entry/GameController_DiceButtonPanel.h"
#include "game/entry/GameController_DiceModalPanel.h"
#include "game/history/History.h"
#include "look/Tools.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "rules/settings/Yatzy_Settings.h"
#include "settings-dialog/GameShape.h"
#include "settings-dialog/tutorials/Tutorial_Arrows.h"
#include "storage/dialogs/SavedGameActions.h"
#include "storage/saves/BackupRestore.h"

namespace {

using Self = GameController_DiceTutorial;
using Thrower = GameController_DiceThrower;
using EntryPopup = GameController_DiceModalPanel;
using enum Tutorial_Popup::ePosition;

constexpr Tutorial::Place LeftOrTop{Left, Top};
constexpr Tutorial::Place RightOrTop{Right, Top};

Thrower* Board() {
    return Thrower::Instance();
}

DiceStrip* Strip() {
    return DiceBoardScreen::Instance()->Strip();
}

GameController_Game& Game() {
    return *GameController_Game::Instance();
}

void SetAllLocks(bool locked) {
    Board()->ThrowPressDisabled = Board()->TakePressDisabled = locked;
    Board()->RegisterPressDisabled = Board()->DicePressDisabled = locked;
}

void Refuse(const QString& term) {
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
        {}, Translate("Tutorial_Refused_Header"), Translate(term), 300, true, true);
}

/// The tour is played on the app's dice. The computer that they may bring to the table is left out of the tour's
/// game, so that nothing of the user's own changes before it is back.
void SwitchDiceOn() {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (settings.InAppDicePlay())
        return;
    settings.SetInAppDicePlay(true);
    settings.Save(false);
    // The flag only notes the change and `HandleChanges` acts on it, so the game type is settled
    // before the practice game is made.
    Game().GameTypeChanged = true;
    Game().HandleChanges();
}

/// With suggestions switched off no cell has a mark, and the tour still needs one that takes an entry.
GameController_Item* GetItemWithSuggestion() {
    if (Yatzy_Settings::Instance()->IsForced())
        return Game().FindItemToUse();
    GameController_ColumnOnScreen& column = *Game().ColumnsOnScreen.front();
    GameController_Item* chance = column.GetItem(eCellType::Chance);
    // Chance wins when it is marked itself or when no cell is; otherwise the first marked cell of
    // the first column is taken. With marks on the third cell and on Chance the result is Chance,
    // with a mark on the third cell alone it is the third.
    const auto marked = std::ranges::find_if(column.gameItems, &CellView::IsSuggested, &GameController_Item::view);
    return chance->view->IsSuggested() || marked == column.gameItems.end() ? chance : *marked;
}

}  // namespace

void GameController_DiceTutorial::StartTutorial() {
    // A new game on a joined device would be the host's too.
    if (GameRouter::Current().IsClientConnectedToHost())
        return Refuse("Tutorial_Refused_Joined");
    // What is due first, so that the game that is parked is the one on the sheet.
    Game().HandleChanges();
    // `NewGame` replaces what is on the sheet, so the tour goes no further unless the game has
    // been saved. Parking also precedes `SwitchDiceOn`, which changes a setting and the game type.
    if (!BackupRestore::SaveLocalGameToTempFile())
        return Refuse("Tutorial_Refused_NotParked");
    SwitchDiceOn();

    // Read before the practice game makes player 0 the active one; `StopTutorial` uses it to give
    // the turn back.
    parkedActivePlayer = Game().ActiveUserIndex;
    Board()->TutorialRunning = true;
    Game().StopAutoAdvance(true);
    Game().NewGame();
    Game().ActivatePlayer(0);
    Begin(&Self::Stage_Welcome);
}

// Serves as the step after the last stage and as the way out of the others, so it lifts all four
// locks whatever the current stage had set, and resets the board before the parked game returns.
void GameController_DiceTutorial::StopTutorial() {
    Tutorial::StopTutorial();
    // Left open, it would enter the practice dice in the user's own game.
    if (EntryPopup* popup = EntryPopup::Existing(); popup && popup->IsOpen())
        popup->ClosePanel();
    Board()->TutorialRunning = false;
    SetAllLocks(false);
    Board()->InitDiceThrower();
    Game().StopAutoAdvance(true);
    // Due changes are handled on the returned game first, and only then is play against the device
    // prepared. Neither happens when no game was brought back.
    if (SavedGameActions::BringBackParkedGame()) {
        Game().HandleChanges();
        // The dice stay on, and the user's game now takes the computer that they may bring.
        GameShape::PreparePlayAgainstDevice(*Yatzy_Settings::Instance());
    }
    Game().ActivatePlayer(parkedActivePlayer);
}

// The dice are measured where they lie at the time of the call, so a stage that follows a roll or
// a move has to call this again. The strip's area for `letsThrough` is instead looked up at each
// press.
void GameController_DiceTutorial::ShowBoard() {
    const DiceCamera* camera = DiceBoardScreen::Instance()->diceCamera;
    // One world unit to each side of a die's centre. At 40 screen units to a world unit, a die at
    // (200, 300) keeps the area from (160, 260) to (240, 340) clear.
    const QPointF reach = QPointF(1, 1) * DiceCamera::UnitsPerWorldUnit();
    for (const MyPhysicsDie* die : Board()->PhysicsDice) {
        const QPointF centre = camera->WorldToScreenPoint(die->GetPose().position);
        KeepClear({centre - reach, centre + reach});
    }
    // The margins add the arrows' reach on the left and at the top only, so that an arrow beside
    // or above the strip is kept clear too.
    KeepClear(AreaIn(shield, Strip()) + QMarginsF(Tutorial_Arrows::Reach, Tutorial_Arrows::Reach, 0, 0));
    shield->letsThrough = [this, camera](QPointF point) {
        return camera->contains(point) || AreaIn(shield, Strip()).contains(point);
    };
}

void GameController_DiceTutorial::Stage_Welcome() {
    // Later stages open throwing and the dice where they need them. No stage opens taking or
    // registering, which stay locked until `StopTutorial`.
    SetAllLocks(true);
    Tell("Tutorial_Welcome_Message", Middle, &Self::Stage_PlayArea);
}

void GameController_DiceTutorial::Stage_PlayArea() {
    // The shorter side of the shield in whole units: 1280 by 719.6 gives a square of 720.
    const double side = std::round(std::min(shield->width(), shield->height()));
    Highlight({side, side});
    Tell("Tutorial_PlayArea_Message", Middle, &Self::Stage_SaveArea);
}

void GameController_DiceTutorial::Stage_SaveArea() {
    Highlight(Strip()->saveArea);
    Tell("Tutorial_SaveArea_Message", Middle, &Self::Stage_Throwbutton);
}

void GameController_DiceTutorial::Stage_Throwbutton() {
    Board()->ThrowPressDisabled = false;
    Offer(Strip()->button_Throw);
    Tutorial_Arrows::Instance()->PointAt(Strip()->button_Throw);
    Ask("Tutorial_ThrowButton_Message", Middle);
    Await(Board(), &Thrower::ThrowPressedEvent, &Self::Stage_Throwbutton_HidePopup);
}

// Locks throwing again at once, so that the tour goes on with this one roll. It then waits for the
// roll's end, because `Stage_Movements` measures where the dice have come to lie.
void GameController_DiceTutorial::Stage_Throwbutton_HidePopup() {
    Board()->ThrowPressDisabled = true;
    Hush();
    Await(Board(), &Thrower::RollFinishedEvent, &Self::Stage_Movements);
}

void GameController_DiceTutorial::Stage_Movements() {
    ShowBoard();
    Tell("Tutorial_Nudge_Message", LeftOrTop, &Self::Stage_TapDiceInPlayArea);
}

void GameController_DiceTutorial::Stage_TapDiceInPlayArea() {
    // Stays open through `Stage_TapDiceInSaveArea`, which needs a tap as well, and is closed again
    // in `Stage_RemoteRoll`.
    Board()->DicePressDisabled = false;
    ShowBoard();
    Ask("Tutorial_TapToSave_Message", LeftOrTop);
    Await(Board(), &Thrower::DiceInPlayTappedEvent, &Self::Stage_TapDiceInSaveArea);
}

void GameController_DiceTutorial::Stage_TapDiceInSaveArea() {
    ShowBoard();
    Ask("Tutorial_TapToReenable_Message", LeftOrTop);
    Await(Board(), &Thrower::DiceInSaveTappedEvent, &Self::Stage_RemoteRoll);
}

void GameController_DiceTutorial::Stage_RemoteRoll() {
    // Throwing and taking are locked too at this point, so the arrows can point at both buttons
    // without either being open for use.
    Board()->DicePressDisabled = true;
    Board()->DisplayFakeRollState(true);
    // The die that was tapped is still on its way, and the board may redraw its buttons when it lands.
    Listen(Board(), &Thrower::DieFinishedMoveEvent, [] { Board()->DisplayFakeRollState(true); });
    ShowBoard();
    Tutorial_Arrows::Instance()->PointAt(Strip()->button_Throw);
    Tutorial_Arrows::Instance()->PointAt(Strip()->button_Take);
    Tell("Tutorial_RemoteRoll_Message", LeftOrTop, &Self::Stage_SwipeToSkin);
}

void GameController_DiceTutorial::Stage_SwipeToSkin() {
    // The fake state belongs to the previous stage alone and is taken back before the board is
    // explained further.
    Board()->DisplayFakeRollState(false);
    ShowBoard();
    Tutorial_Arrows::Instance()->ShowSwipe(Strip()->saveArea);
    Tell(Tools::IsInLandscapeMode() ? "Tutorial_SwipeToSkin_Message" : "Tutorial_SwipeToSkin_Message_Portrait",
         LeftOrTop, &Self::Stage_Take);
}

void GameController_DiceTutorial::Stage_Take() {
    ShowBoard();
    Tutorial_Arrows::Instance()->PointAt(Strip()->button_Take);
    Tell("Tutorial_Take_Message", LeftOrTop, &Self::Stage_MoveAllToSave);
}

void GameController_DiceTutorial::Stage_MoveAllToSave() {
    // Throwing remains locked, so it is the dice of the first roll that the user has to move.
    Board()->DicePressDisabled = false;
    ShowBoard();
    Ask("Tutorial_MoveAllToSave_Message", LeftOrTop);
    Await(Board(), &Thrower::AllDiceInSaveAreaEvent, &Self::Stage_RegisterEnabled);
}

void GameController_DiceTutorial::Stage_RegisterEnabled() {
    // Keeps the dice in the save area while the text about the register button is up.
    Board()->DicePressDisabled = true;
    ShowBoard();
    Tutorial_Arrows::Instance()->PointAt(Strip()->button_Register);
    Tell("Tutorial_RegisterEnabled_Message", LeftOrTop, &Self::Stage_Make3Throws);
}

void GameController_DiceTutorial::Stage_Make3Throws() {
    // Finishing the round takes both throws and a choice of dice between them. The two stay open
    // from here until the tour stops.
    Board()->DicePressDisabled = Board()->ThrowPressDisabled = false;
    ShowBoard();
    Ask("Tutorial_Make3Throws_Message", LeftOrTop);
    Await(Board(), &Thrower::RoundFinishedEvent, &Self::Stage_EndRound);
}

void GameController_DiceTutorial::Stage_EndRound() {
    Tell("Tutorial_EndRound_Message", Middle, &Self::Stage_Suggestion);
}

void GameController_DiceTutorial::Stage_Suggestion() {
    GameController_Item* item = GetItemWithSuggestion();
    Highlight(QSizeF(758, 758));
    Offer(item->view);
    Ask("Tutorial_Suggestion_Message", RightOrTop);
    Await(EntryPopup::Instance(), &EntryPopup::DicePopupOpen, &Self::Stage_PopupOpen);
    // Holding the cell enters the score without the popup.
    Listen(&Game(), &GameController_Game::PageRebuilt, [this] {
        // The page can be rebuilt without a score. While the history is empty the stage goes on
        // waiting; once it holds an entry, the tour skips `Stage_PopupOpen`.
        if (!History::Items().empty())
            GoTo(&Self::Stage_EndTutorial);
    });
}

void GameController_DiceTutorial::Stage_PopupOpen() {
    Highlight(GameController_DiceButtonPanel::Instance()->diceValueButton);
    KeepClear(AreaIn(shield, EntryPopup::Instance()->popup->popupWindowObject));
    // The user now works in the popup, so the shield passes presses at any point, replacing the
    // narrower test that `ShowBoard` had set.
    shield->letsThrough = [](QPointF) { return true; };
    Ask("Tutorial_SuggestionPopup_Message", RightOrTop);
    // The closing of the popup moves the tour on, so no look at the history is needed here.
    Await(EntryPopup::Instance(), &EntryPopup::DicePopupClose, &Self::Stage_EndTutorial);
}

void GameController_DiceTutorial::Stage_EndTutorial() {
    Tell("Tutorial_EndTutorial_Message", Middle, &Self::StopTutorial, "Tutorial_EndTutorial_Button");
}
