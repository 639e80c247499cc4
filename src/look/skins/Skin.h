#pragma once

#include <QColor>
#include <QJsonObject>
#include <QMarginsF>
#include <array>

#include "look/art/Art.h"
#include "platform/ui/UiImage.h"
#include "rules/Enums.h"

/// How one kind of text looks. The distances are in design units, right and up.
struct TextRole {
    QColor Color;
    QColor Outline_Color;
    QPointF Outline;
    QColor Shadow_Color;
    QPointF Shadow;
};

/// The thirteen looks of a cell.
enum class eCellSprite {
    OddRow,
    EvenRow,
    TotalRows,
    OddRow_Pressed,
    EvenRow_Pressed,
    Header,
    Header2,  // the active player's
    Header_NoLine,
    Header_Sheet,
    Header_Sheet2,
    SheetRow,
    SheetRow2,
    SheetRow_NoLine,
};

/// One complete look of the app, worked out from the few colours of a file in skins/.
struct Skin {
    static constexpr double PopupRadius = 24;

    explicit Skin(const QJsonObject& file);

    /// The name to show, in the current language.
    QString Name() const;
    /// The cell's picture at the depth that the settings ask for.
    Sprite SourceImage(eCellSprite kind) const;

    QString ID;
    bool PersonalizedSkin;  // takes its colours from the user's settings instead
    Sprite Background_Image;
    QColor Background_Color;
    QColor Accent_Color;
    QColor AccentText_Color;  // for what stands on the accent

    TextRole Text;
    TextRole Text_BelowBonus;
    TextRole Text_AboveBonus;
    TextRole Text_IsLeader;
    TextRole Text_Header;
    TextRole Text_IsSheetLeader;
    QColor Text_Header_Placeholder_Color;

    QColor SheetFrameColor;
    QColor RollShieldColor;

    // White drawings, to be tinted like the text around them.
    Sprite Icon_Settings = Sprite::Drawing("menu");
    Sprite Icon_Settings_Connected = Sprite::Drawing("menu-connected");
    Sprite Icon_NewGame = Sprite::Drawing("new-game");
    Sprite Icon_Warning = Sprite::Drawing("warning");
    Sprite Icon_Trash = Sprite::Drawing("trash");
    Sprite Icon_Undo = Sprite::Drawing("undo");
    Sprite Icon_AI = Sprite::Drawing("computer");
    Sprite Statistics_Help_Icon = Sprite::Drawing("help");

    QColor Popup_Background_Color;  // the backdrop
    QPointF Popup_Window_Shadow_Distance{10, -10};
    QColor Popup_Window_Shadow_Color{0, 0, 0, 120};
    QColor Popup_Window_FrameBackground_Color;
    Sprite Popup_Window_FrameBackground_Sprite;
    QColor Popup_Window_Frame_Color;
    Sprite Popup_Window_Frame_Sprite;
    UiImage::eType Popup_Window_Frame_ImageType = UiImage::eType::Sliced;
    bool Popup_Window_Frame_ImageFillCenter = true;
    QColor Popup_Button_Color;
    QColor Popup_ButtonText_Color;
    TextRole Popup_Text;
    bool UseTabTextColor = false;
    TextRole Popup_TabText;

    QMarginsF Dice_Popup_Window_Padding{14, 14, 14, 14};
    std::array<Sprite, 6> DiceSprites;  // by face, from 1
    QMarginsF Dice_Padding{8, 6, 8, 6};
    double Dice_Spacing = 6;
    Sprite Dice_Background_Sprite;
    QColor Dice_Background_Color;
    QColor Dice_Selected_Color;
    Sprite Dice_Frame_Sprite;
    QColor Dice_Frame_Color;

    bool Statistics_UseStatisticsColor = true;
    TextRole Statistics_Text;
    TextRole Statistics_Table_Text;
    TextRole Statistics_NewHighScoreText;

private:
    struct {
        QColor oddRow, evenRow, totals, header, active;
    } cells;
};
