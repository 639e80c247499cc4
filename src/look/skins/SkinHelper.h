#pragma once

#include <optional>

#include "look/skins/Skin.h"
#include "platform/ui/UiText.h"

/// Dresses texts and images in the current skin. A personalised skin takes the user's colours and switches instead.
namespace SkinHelper {

inline const QString SkinnableText = QStringLiteral("Skinnable Text");

/// The effects, scaled by the user's text settings.
void SkinOutline(UiText* text, const QColor& color, QPointF distance);
void SkinShadow(UiText* text, const QColor& color, QPointF distance);
/// The role's colour and effects; in a personalised skin, the user's own text colour and effects.
void SkinRole(UiText* text, const TextRole& role);
/// The colour that `SkinRole` would give.
QColor ColorOf(const TextRole& role);

void SkinItem(UiText* text, eValueIndicator ValueIndicator);
void SkinSheetSummary(UiText* text, eValueIndicator ValueIndicator, bool ActivePlayer);
void SkinName(UiText* name, UiText* placeholder, bool ActivePlayer);
/// `column` counts the players from 1. A counter that is switched off, or has no player, becomes transparent.
void SkinSheetThrowCounter(UiText* text, int column, bool ActivePlayer);
void SkinSheetSavedThrowCounter(UiText* text, int column, bool ActivePlayer);
/// As a plain score, or as the sheet total of a player who is not highlighted.
void SkinText(UiText* text, bool isSheetSummary);
void SkinTab(QQuickItem* popupContentObject);

/// Sets the sprite, and each of the others only when it is given.
void SetSprite(UiImage* image, const Sprite& sprite, std::optional<QColor> color = {},
               std::optional<UiImage::eType> type = {}, std::optional<bool> fillCenter = {});

/// The user's background picture when the current skin shows one and it can be read.
Sprite PersonalPicture();
/// The colour of the frames around the sheet and the dice board.
QColor FrameColor();

}  // namespace SkinHelper
