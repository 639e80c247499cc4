#pragma once

#include <QStringList>

#include "look/popups/PopupView.h"
#include "rules/GameType.h"

/// Dresses popups in the current skin, by the tags of their parts, and keeps them on the screen.
namespace PopupHelper {

void SetPopupPanelSkin(PopupView* popup, bool endGamePopup = false, bool isStatistics = false);
/// The backdrop and the window. While fireworks are on, the end-of-game popup's backdrop stays as designed.
void SkinImages(PopupView* popup, bool endGamePopup = false);
void SkinWindow(QQuickItem* popupWindowObject);
void SkinTexts(QQuickItem* popupContentObject);
void SkinStatisticsTexts(QQuickItem* popupContentObject, bool isTable);
void SkinButtons(QQuickItem* popupContentObject);
/// One row of a list or a table: its ground, its frame and its texts.
void SkinEntry(UiImage* row);

/// Moves `panel`, and shortens it if need be, so that it lies inside `parent` with a margin.
QRectF ClampToWindow(QRectF panel, const QRectF& parent, bool avoidSavedDiceArea);

/// The names of the nine game types in the current language, in the order in which lists show them.
QStringList GetGameTypeList();
eGameType GetGameTypeFromSelection(int value);
int GetGameTypeIndex(eGameType type);

}  // namespace PopupHelper
