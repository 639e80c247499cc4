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
    for (const DiceStrip* strip : {DiceColumn, DiceRow}) {
        On(strip->button_Throw, &UiButton::Clicked, [board] { board->Button_Roll_Pressed(); });
        On(strip->button_Take, &UiButton::Clicked, [board] { board->Button_Take_Pressed(); });
        On(strip->button_Register, &UiButton::Clicked, [board] { board->Button_Register_Pressed(); });
    }
}

void DiceBoardScreen::Update() {
    if (!active)
        return;
    WatchScreen();
    Strip()->Caption->setVisible(std::ranges::none_of(Board::Instance()->PhysicsDice, &MyPhysicsDie::HoldsSlot));
}

DiceStrip* DiceBoardScreen::Strip() const {
    return Tools::IsInLandscapeMode() ? DiceColumn : DiceRow;
}

void DiceBoardScreen::Configure() {
    const bool isOn = Yatzy_Settings::Instance()->InAppDicePlay();
    if (std::exchange(active, isOn) != isOn)
        emit ActiveChanged();
    ShowControls();
    if (!active)
        return;
    DiceColumn->ApplySkin(true);
    DiceRow->ApplySkin(false);
    for (UiImage* piece : FindAll<UiImage>(RollShieldOverProtocol))
        piece->SetColor(CurrentSkin().RollShieldColor);
    WatchScreen();
}

void DiceBoardScreen::ShowControls() {
    const BoardControls& controls = Board::Instance()->Controls();
    RollShieldOverProtocol->setVisible(active && controls.shieldShown);
    if (!active)
        return;
    DiceColumn->Show(controls);
    DiceRow->Show(controls);
}

void DiceBoardScreen::WatchScreen() {
    const bool isLandscape = Tools::IsInLandscapeMode();
    const QVector3D middle = diceCamera->ScreenToWorldPoint(AreaIn(diceCamera, Strip()->SaveArea).center());
    Board::Instance()->SetStrip({isLandscape, isLandscape ? middle.x() : middle.z()});
}
