/*
 * Finds a popup's parts by type and tag and gives them the sprites and colours of CurrentSkin().
 * SetPopupPanelSkin makes the full pass: backdrop and window, then texts, then buttons. SkinWindow
 * also refreshes the shared PopupColors, so controls bound to them follow the same skin. Nothing
 * here listens for a skin change, so tagged parts keep their look until these functions run again.
 * The remaining functions fit a panel into its parent and turn game types into list positions.
 */
#include "look/popups/PopupHelper.h"

#include <algorithm>
#include <array>

#include "look/Tools.h"
#include "look/popups/PopupColors.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "platform/ui/controls/UiButton.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr double Margin = 10;
constexpr double SavedDiceMargin = 110;
constexpr QColor PictureTint(255, 255, 255, 143);

struct GameTypeData {
    eGameType Type;
    const char* Term;
};

// The position in this array is the selection value that the three game type functions below
// share. Reordering or inserting entries changes what a position kept elsewhere means.
constexpr std::array GameTypeList{
    GameTypeData{eGameType::Yatzy, "Game_Yatzy"},
    GameTypeData{eGameType::YatzyForced, "Game_Yatzy_Forced"},
    GameTypeData{eGameType::YatzySheet, "Game_Yatzy_ScoreASheet"},
    GameTypeData{eGameType::Yahtzee, "Game_Yahtzee"},
    GameTypeData{eGameType::YahtzeeForced, "Game_Yahtzee_Forced"},
    GameTypeData{eGameType::YahtzeeSheet, "Game_Yahtzee_ScoreASheet"},
    GameTypeData{eGameType::Maxi, "Game_Maxi"},
    GameTypeData{eGameType::MaxiForced, "Game_Maxi_Forced"},
    GameTypeData{eGameType::MaxiSheet, "Game_Maxi_ScoreASheet"},
};

void SkinAll(QQuickItem* content, const TextRole& role) {
    for (UiText* text : FindAll<UiText>(content, SkinHelper::SkinnableText))
        SkinHelper::SkinRole(text, role);
}

void SkinBackground(UiImage* image) {
    const Skin& skin = CurrentSkin();
    // The user's picture wins over the skin's sprite. For a skin that is not personalised
    // PersonalPicture() is empty, and the sprite below is used.
    if (const Sprite picture = SkinHelper::PersonalPicture())
        return SkinHelper::SetSprite(image, picture, PictureTint);
    SkinHelper::SetSprite(image, skin.Popup_Window_FrameBackground_Sprite,
                          skin.PersonalizedSkin ? Yatzy_Settings::Instance()->PersonlizedSkinColor()
                                                : skin.Popup_Window_FrameBackground_Color);
}

}  // namespace

void PopupHelper::SetPopupPanelSkin(PopupView* popup, bool endGamePopup, bool isStatistics) {
    SkinImages(popup, endGamePopup);
    if (isStatistics)
        SkinStatisticsTexts(popup->popupContentObject, false);
    else
        SkinTexts(popup->popupContentObject);
    SkinButtons(popup->popupContentObject);
}

void PopupHelper::SkinImages(PopupView* popup, bool endGamePopup) {
    if (!endGamePopup || !Yatzy_Settings::Instance()->ShowFireworks())
        popup->SetColor(CurrentSkin().Popup_Background_Color);
    SkinWindow(popup->popupWindowObject);
}

void PopupHelper::SkinWindow(QQuickItem* popupWindowObject) {
    const Skin& skin = CurrentSkin();
    PopupColors::create()->Refresh();
    for (UiImage* image : FindAll<UiImage>(popupWindowObject)) {
        if (image->tag == "Popup Window Base") {
            // The distance serves as a switch here: (0, 0) hides the shadow, the default (10, -10)
            // shows it.
            image->setVisible(!skin.Popup_Window_Shadow_Distance.isNull());
            image->SetColor(skin.Popup_Window_Shadow_Color);
        } else if (image->tag == "Popup Window Background") {
            SkinBackground(image);
        } else if (image->tag == "Popup Window Frame") {
            SkinHelper::SetSprite(image, skin.Popup_Window_Frame_Sprite, skin.Popup_Window_Frame_Color,
                                  skin.Popup_Window_Frame_ImageType, skin.Popup_Window_Frame_ImageFillCenter);
        }
    }
}

void PopupHelper::SkinTexts(QQuickItem* popupContentObject) {
    SkinAll(popupContentObject, CurrentSkin().Popup_Text);
}

void PopupHelper::SkinStatisticsTexts(QQuickItem* popupContentObject, bool isTable) {
    const Skin& skin = CurrentSkin();
    const TextRole& own = isTable ? skin.Statistics_Table_Text : skin.Statistics_Text;
    // Skin's constructor gives all three roles the same "text" colours, so this choice shows only
    // once a skin sets them apart.
    SkinAll(popupContentObject, skin.Statistics_UseStatisticsColor ? own : skin.Popup_Text);
}

void PopupHelper::SkinButtons(QQuickItem* popupContentObject) {
    for (UiButton* button : FindAll<UiButton>(popupContentObject, "Skinnable Button")) {
        // A button may lack either part. The label gets a plain colour, not a TextRole, so its
        // outline and shadow are left alone here.
        if (button->image)
            button->image->SetColor(CurrentSkin().Popup_Button_Color);
        if (button->label)
            button->label->SetColor(CurrentSkin().Popup_ButtonText_Color);
    }
}

void PopupHelper::SkinEntry(UiImage* row) {
    const Skin& skin = CurrentSkin();
    SkinHelper::SetSprite(row, skin.Dice_Background_Sprite, skin.Dice_Background_Color, UiImage::eType::Sliced);
    for (UiImage* frame : FindAll<UiImage>(row, "Frame"))
        SkinHelper::SetSprite(frame, skin.Dice_Frame_Sprite, skin.Dice_Frame_Color, UiImage::eType::Sliced, false);
    SkinStatisticsTexts(row, true);
}

QRectF PopupHelper::ClampToWindow(QRectF panel, const QRectF& parent, bool avoidSavedDiceArea) {
    QMarginsF margins(Margin, Margin, Margin, Margin);
    if (avoidSavedDiceArea && Yatzy_Settings::Instance()->InAppDicePlay())
        Tools::IsInLandscapeMode() ? margins.setRight(SavedDiceMargin) : margins.setBottom(SavedDiceMargin);

    // Where the panel is too large for both margins, it covers the dice rather than leave the screen.
    panel.setSize(panel.size().boundedTo(parent.size() - QSizeF(2 * Margin, 2 * Margin)));
    const QRectF room = parent - margins;
    // The outer `max` lets the left and top margins win when the panel is wider or taller than the
    // room. In an 800 wide landscape parent at 0 that avoids the dice, the room runs from 10 to
    // 690. A panel 300 wide at 450 moves to 390. One 780 wide would get 690 - 780 = -90, and `max`
    // puts it at 10. `std::clamp` would not do, since its bounds may not cross.
    panel.moveTo(std::max(room.left(), std::min(panel.left(), room.right() - panel.width())),
                 std::max(room.top(), std::min(panel.top(), room.bottom() - panel.height())));
    return panel;
}

QStringList PopupHelper::GetGameTypeList() {
    QStringList names;
    for (const GameTypeData& entry : GameTypeList)
        names << Translate(entry.Term);
    return names;
}

eGameType PopupHelper::GetGameTypeFromSelection(int value) {
    // `at` throws std::out_of_range outside 0 to 8, so the -1 that GetGameTypeIndex gives for an
    // unlisted type must not be passed here. Position 3 is Yahtzee, and Yahtzee gives 3 back.
    return GameTypeList.at(value).Type;
}

int PopupHelper::GetGameTypeIndex(eGameType type) {
    const auto found = std::ranges::find(GameTypeList, type, &GameTypeData::Type);
    return found == GameTypeList.end() ? -1 : int(found - GameTypeList.begin());
}
