/*
 * Links the dice board to its screen items in both directions. Presses on the strips go to the
 * board, and the board's signals come back to Configure and ShowControls. Update keeps telling the
 * board where the current strip and the items to keep clear lie, since these can change without
 * any signal from the board.
 */
#include "dice/view/DiceBoardScreen.h"

#include <algorithm>

#include "dice/board/GameController_DiceThrower.h"
#include "look/Tools.h"
#include "look/skins/ActiveSkin.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"

using Board = GameController_DiceThrower;

void DiceBoardScreen::Awake() {
    GameState::Instance()->diceCamera = diceCamera;
    Board* board = Board::Instance();
    On(board, &Board::ConfigurationChanged, &DiceBoardScreen::Configure);
    On(board, &Board::ControlsChanged, &DiceBoardScreen::ShowControls);
    for (const UiPressArea* piece : FindAll<UiPressArea>(rollShieldOverProtocol))
        On(piece, &UiPressArea::PointerDown, [this] { emit ShieldPressed(); });
    // Both strips are connected once, so a turn of the screen needs no rewiring.
    for (const DiceStrip* strip : {diceColumn, diceRow}) {
        On(strip->button_Throw, &UiButton::Clicked, [board] { board->Button_Roll_Pressed(); });
        On(strip->button_Take, &UiButton::Clicked, [board] { board->Button_Take_Pressed(); });
        On(strip->button_Register, &UiButton::Clicked, [board] { board->Button_Register_Pressed(); });
    }
}

void DiceBoardScreen::Update() {
    if (!active)
        return;
    WatchScreen();
    // The caption shows only while no die holds a slot.
    Strip()->caption->setVisible(std::ranges::none_of(Board::Instance()->PhysicsDice, &MyPhysicsDie::HoldsSlot));
}

DiceStrip* DiceBoardScreen::Strip() const {
    return Tools::IsInLandscapeMode() ? diceColumn : diceRow;
}

void DiceBoardScreen::Configure() {
    const bool isOn = Yatzy_Settings::Instance()->InAppDicePlay();
    // The new value is stored before the signal goes out, so listeners and ShowControls below
    // already see it.
    if (std::exchange(active, isOn) != isOn)
        emit ActiveChanged();
    // This comes before the early return so that switching the dice off also hides the shield.
    ShowControls();
    if (!active)
        return;
    diceColumn->ApplySkin(true);
    diceRow->ApplySkin(false);
    for (UiImage* piece : FindAll<UiImage>(rollShieldOverProtocol))
        piece->SetColor(CurrentSkin().RollShieldColor);
    // Gives the board the current layout at once, without waiting for the next Update.
    WatchScreen();
}

void DiceBoardScreen::ShowControls() {
    const BoardControls& controls = Board::Instance()->Controls();
    rollShieldOverProtocol->setVisible(active && controls.shieldShown);
    if (!active)
        return;
    diceColumn->Show(controls);
    diceRow->Show(controls);
}

void DiceBoardScreen::WatchScreen() {
    const bool isLandscape = Tools::IsInLandscapeMode();
    const QVector3D middle = diceCamera->ScreenToWorldPoint(AreaIn(diceCamera, Strip()->saveArea).center());
    // The strip is placed by one coordinate: the column by its x in landscape, the row by its z in
    // portrait.
    Board::Instance()->SetStrip({isLandscape, isLandscape ? middle.x() : middle.z()});
    Board::Instance()->SetKeepClear(diceCamera->UncoveredFloor());
}
