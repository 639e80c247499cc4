#pragma once

#include "platform/scene/Component.h"

/// Lets the screen turn exactly when the system's auto-rotate setting is on.
class GameController_AutoRotate : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    /// The setting may have changed while the app was in the background.
    void OnApplicationFocus(bool hasFocus) override;

    static void ToggleAutoRotation();
    /// True also when the setting cannot be read.
    static bool DeviceAutoRotationIsOn();
};
