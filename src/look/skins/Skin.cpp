/*
 * Works a whole skin out of one JSON object: a few named colours become text roles, popup and dice
 * colours, and drawn sprites. The constructor builds nearly everything once, while SourceImage
 * draws a cell on request because its depth comes from the settings. No user colours are stored
 * here, even for a personalised skin; SkinHelper puts them in when it dresses a text.
 */
#include "look/skins/Skin.h"

#include <QJsonArray>

#include "look/art/Art.h"
#include "platform/scene/Scene.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr double ControlRadius = 12;

std::vector<Art::Grain> Grains(const QJsonArray& layers) {
    std::vector<Art::Grain> grains;
    for (const QJsonValue& layer : layers)
        grains.push_back({{layer["width"].toDouble(), layer["height"].toDouble()}, layer["strength"].toDouble()});
    return grains;
}

}  // namespace

Skin::Skin(const QJsonObject& file) : ID(file["id"].toString()), PersonalizedSkin(file["personalized"].toBool()) {
    const auto color = [&](const char* name) { return QColor(file["colors"][name].toString()); };
    const auto role = [&](const char* name) {
        // Roles differ in text colour only; outline and shadow are common to all. With up as
        // positive, the shadow falls 0.7 to the right and 1.3 down.
        return TextRole{color(name), color("outline"), {0.7, 0.7}, color("shadow"), {0.7, -1.3}};
    };

    Background_Image = Art::Surface(ID, Grains(file["grain"].toArray()));
    Background_Color = color("background");
    Accent_Color = SheetFrameColor = color("accent");
    AccentText_Color = color("onAccent");
    // `darker(300)` divides the colour's HSV value by 3, so a value of 150 becomes 50.
    // Background_Color must be set before this line.
    RollShieldColor = WithOpacity(Background_Color.darker(300), 0.34);
    cells = {color("oddRow"), color("evenRow"), color("totals"), color("header"), color("active")};

    Text = Popup_Text = Popup_TabText = Statistics_Text = Statistics_Table_Text = role("text");
    Text_BelowBonus = role("behind");
    Text_AboveBonus = role("ahead");
    Text_IsLeader = Text_IsSheetLeader = Statistics_NewHighScoreText = role("leader");
    Text_Header = role("headerText");
    Text_Header_Placeholder_Color = color("placeholder");

    Popup_Background_Color = QColor(8, 9, 12, 140);
    Popup_Window_FrameBackground_Color = color("popup");
    // This and several colours below derive from Text.Color or Accent_Color, so those assignments
    // must stay above.
    Popup_Window_Frame_Color = WithOpacity(Text.Color, 0.16);
    Popup_Window_Frame_Sprite = Art::RoundedFrame(PopupRadius, 1.5);
    Popup_Button_Color = color("button");
    Popup_ButtonText_Color = Text.Color;

    for (int face = 1; face <= 6; ++face)
        DiceSprites.at(face - 1) = Art::DieFace(face, QColor(250, 249, 246), QColor(30, 33, 38));
    Dice_Background_Sprite = Art::RoundedFill(ControlRadius);
    Dice_Background_Color = WithOpacity(Text.Color, 0.07);
    Dice_Selected_Color = WithOpacity(Accent_Color, 0.6);
    Dice_Frame_Sprite = Art::RoundedFrame(ControlRadius, 1.2);
    Dice_Frame_Color = WithOpacity(Text.Color, 0.14);
}

QString Skin::Name() const {
    const QString term = "Skin_" + ID;
    // The ID itself is shown when the language has no term for it, so a new skin file works before
    // it is translated.
    return Scene::Current().Texts().HasTerm(term) ? Translate(term) : ID;
}

Sprite Skin::SourceImage(eCellSprite kind) const {
    const int depth = Yatzy_Settings::Instance()->SkinDepth();
    switch (kind) {
        using enum eCellSprite;
    case OddRow: return Art::Cell(cells.oddRow, depth);
    case EvenRow: return Art::Cell(cells.evenRow, depth);
    // The two pressed looks differ slightly in opacity, 0.5 against 0.45, so odd and even rows
    // stay distinct while pressed.
    case OddRow_Pressed: return Art::Cell(WithOpacity(Accent_Color, 0.5), depth);
    case EvenRow_Pressed: return Art::Cell(WithOpacity(Accent_Color, 0.45), depth);
    case TotalRows: return Art::Cell(cells.totals, depth);
    case Header:
    case Header_Sheet:
    case SheetRow: return Art::Cell(cells.header, depth);
    case Header2: return Art::Cell(cells.active, depth, Accent_Color);
    case Header_Sheet2:
    case SheetRow2: return Art::Cell(cells.active, depth);
    case Header_NoLine:
    // The looks without a line leave the switch and get the transparent cell at the end.
    case SheetRow_NoLine: break;
    }
    return Art::Cell(Qt::transparent, depth, Qt::transparent, false);
}
