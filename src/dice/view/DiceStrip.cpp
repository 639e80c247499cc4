/*
 * Puts one BoardControls state onto the strip's three buttons and colours the strip from the
 * current skin. Show sets visibility, labels and button colours together; ApplySkin covers the
 * caption, save area and frame, so the buttons take up a new skin at the next Show.
 */
#include "dice/view/DiceStrip.h"

#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"

namespace {

void ShowButton(UiButton& button, BoardControls::Button state) {
    button.setVisible(state.shown);
    button.SetInteractable(state.interactable);
}

/// The button that carries the round on stands out in the accent, while it can be pressed.
void SkinButton(UiButton& button, bool isMain) {
    const Skin& skin = CurrentSkin();
    const bool standsOut = isMain && button.IsInteractable();
    button.image->SetColor(standsOut ? skin.Accent_Color : skin.Popup_Button_Color);
    button.label->SetColor(standsOut ? skin.AccentText_Color : skin.Popup_ButtonText_Color);
}

}  // namespace

void DiceStrip::Show(const BoardControls& controls) {
    ShowButton(*button_Throw, controls.Throw);
    ShowButton(*button_Take, controls.Take);
    ShowButton(*button_Register, controls.Register);
    button_Throw->label->SetText(controls.throwLabel);
    button_Take->label->SetText(controls.takeLabel);

    // Colouring comes after ShowButton because it reads IsInteractable: a Throw button that was
    // just disabled gets the plain popup colours.
    SkinButton(*button_Throw, true);
    SkinButton(*button_Take, false);
    SkinButton(*button_Register, true);
}

void DiceStrip::ApplySkin(bool isLandscape) {
    SkinHelper::SkinText(caption, isLandscape);
    saveArea->SetColor(CurrentSkin().Dice_Background_Color);
    frame->SetColor(SkinHelper::FrameColor());
}
