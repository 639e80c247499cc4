/*
 * Carries the system's accelerometer_rotation setting over to the app's own permission to rotate,
 * whenever the app gains focus.
 */
#include "look/GameController_AutoRotate.h"

void GameController_AutoRotate::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        return;
    Log::Line("VelmorrinV2: OnApplicationFocus [true]");
    ToggleAutoRotation();
}

void GameController_AutoRotate::ToggleAutoRotation() {
    const bool on = DeviceAutoRotationIsOn();
    Log::Line("VelmorrinV2: ToggleAutoRotation [{0}]", on);
    Scene::Current().Hardware().AllowRotation(on);
}

bool GameController_AutoRotate::DeviceAutoRotationIsOn() {
    try {
        // Only the value 1 counts as on. A read that throws ends in the handler below, which
        // leaves rotation allowed.
        return Scene::Current().Hardware().SystemSetting("accelerometer_rotation") == 1;
    } catch (const std::exception& error) {
        Log::Line("VelmorrinV2: DeviceAutoRotationIsOn Exception [{0}]", error.what());
        return true;
    }
}
