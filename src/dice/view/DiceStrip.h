#pragma once

#include "dice/board/BoardControls.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/UiButton.h"

/// The strip beside the sheet in one orientation: the save area between the board's buttons.
class DiceStrip : public UiItem {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiButton, button_Throw)
    SCREEN_OBJECT(UiButton, button_Take)
    SCREEN_OBJECT(UiButton, button_Register)
    SCREEN_OBJECT(UiImage, saveArea)
    /// Says what the save area is for, while it is empty.
    SCREEN_OBJECT(UiText, caption)
    SCREEN_OBJECT(UiImage, frame)

public:
    using UiItem::UiItem;

    void Show(const BoardControls& controls);
    void ApplySkin(bool isLandscape);
};
