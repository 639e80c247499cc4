/*
 * Draws a strip in the current skin and keeps the faces it stands for. Show also resets the
 * selected and taken states and makes the strip visible, so callers that want it hidden must do so
 * afterwards.
 */
#include "game/entry/GameController_DiceStrip.h"

#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"

void GameController_DiceStrip::Show(const std::vector<int>& faces, std::optional<int> score) {
    const Skin& skin = CurrentSkin();
    const std::vector<UiImage*> Images = FindAll<UiImage>(this, "Die");
    for (size_t place = 0; place < Images.size(); ++place) {
        Images[place]->setVisible(place < faces.size());
        // Faces count from 1 and the sprites from 0; `at` throws for a face without a sprite.
        if (place < faces.size())
            Images[place]->SetSprite(skin.DiceSprites.at(faces[place] - 1));
    }
    label->SetText(score ? QString::number(*score) : QString());
    SkinHelper::SetSprite(frame, skin.Dice_Frame_Sprite, skin.Dice_Frame_Color, UiImage::eType::Sliced, false);

    shownFaces = faces;
    padding = skin.Dice_Padding.left();
    spacing = skin.Dice_Spacing;
    // Padding, spacing and dice count share this signal, so all three are set before it.
    emit ContentChanged();

    SetSelected(false);
    SetTaken(false);
    setVisible(true);
}

void GameController_DiceStrip::SetSelected(bool value) {
    const Skin& skin = CurrentSkin();
    selected = value;
    SkinHelper::SetSprite(image, skin.Dice_Background_Sprite,
                          selected ? skin.Dice_Selected_Color : skin.Dice_Background_Color);
}

void GameController_DiceStrip::SetTaken(bool taken) {
    // Hiding the strip would make a Qt Quick layout close the gap. Opacity alone does not stop
    // presses, hence the second call.
    setOpacity(taken ? 0 : 1);
    SetInteractable(!taken);
}
