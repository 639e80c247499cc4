/*
 * Shows one joined device by name and hands a supplied action to the shared confirmation dialog
 * when its delete button is pressed. The row drops no device itself.
 */
#include "net/dialog/GameController_ConnectedClientEntry.h"

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"

void GameController_ConnectedClientEntry::Awake() {
    On(deleteButton, &UiButton::Clicked, &GameController_ConnectedClientEntry::Button_Delete_Pressed);
}

void GameController_ConnectedClientEntry::PopulateData(const QString& clientName,
                                                       std::function<void()> confirmedDeleteAction) {
    // A later call replaces the action and the name together, so a row can be filled again.
    clientDeleteAction = std::move(confirmedDeleteAction);
    nameText->SetText(clientName);
    SkinEntry();
}

void GameController_ConnectedClientEntry::SkinEntry() {
    const Skin& skin = CurrentSkin();
    SkinHelper::SetSprite(entry, skin.Dice_Background_Sprite, skin.Dice_Background_Color);
    SkinHelper::SetSprite(frame, skin.Dice_Frame_Sprite, skin.Dice_Frame_Color, UiImage::eType::Sliced, false);
    SkinHelper::SetSprite(deleteButton->image, skin.Icon_Trash);
    PopupHelper::SkinStatisticsTexts(entry, true);
}

void GameController_ConnectedClientEntry::Button_Delete_Pressed() {
    if (!clientDeleteAction)
        return;
    // The name is read back from the label at the press: with "Tablet" shown there, _CLIENT_ in
    // the translated text becomes Tablet.
    const QString question =
        Fill(Translate("Network_ConnectedClient_Delete_Confirmation_Text"), {{"_CLIENT_", nameText->Text()}});
    // The action is passed without a move, so the row keeps it and can ask again after a cancelled
    // dialog.
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
        clientDeleteAction, Translate("Network_ConnectedClient_Delete_Confirmation_Header"), question, 300, true, true);
}
