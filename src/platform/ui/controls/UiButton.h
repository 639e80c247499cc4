#pragma once

#include "platform/ui/UiImage.h"
#include "platform/ui/UiPressArea.h"
#include "platform/ui/UiText.h"

/// A press area with a picture and a caption, either of which its design may leave out.
class UiButton : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UiImage* image MEMBER image)
    Q_PROPERTY(UiText* label MEMBER label)

public:
    using UiPressArea::UiPressArea;

    UiImage* image = nullptr;
    UiText* label = nullptr;
};
