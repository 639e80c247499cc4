/*
 * Picks one of two pictures, set from QML, by whether the window is in landscape.
 */
#pragma once

#include "look/Tools.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiImage.h"

/// Shows the splash picture that suits the window's shape.
class SelectSplashImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString landscapeSprite MEMBER LandscapeSprite REQUIRED)
    Q_PROPERTY(QString portraitSprite MEMBER PortraitSprite REQUIRED)
    SCREEN_OBJECT(UiImage, image)

public:
    using Component::Component;
    // The shape is read here alone, so turning the window later does not by itself change the
    // picture.
    void Start() override { image->SetDrawing(Tools::IsInLandscapeMode() ? LandscapeSprite : PortraitSprite); }

private:
    QString LandscapeSprite;
    QString PortraitSprite;
};
