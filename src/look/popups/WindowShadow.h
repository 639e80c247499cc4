#pragma once

#include "look/skins/Skin.h"
#include "platform/ui/UiImage.h"

/// The soft shadow under a window. It fades out over its outer 44 units.
class WindowShadow : public UiImage {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WindowShadow(QQuickItem* parent = nullptr) : UiImage(parent) {
        SetSprite(Art::SoftShadow(Skin::PopupRadius / 2, 44));
    }
};
