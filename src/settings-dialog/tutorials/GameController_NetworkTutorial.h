#pragma once

#include "platform/ui/UiImage.h"
#include "settings-dialog/tutorials/Tutorial.h"

/// Explains shared games on made-up pages of the connect dialog and a lifeless copy of the settings. It sends nothing.
class GameController_NetworkTutorial : public Tutorial, public Singleton<GameController_NetworkTutorial> {
    Q_OBJECT
    QML_ELEMENT
    /// Behind the last stage, when no dialog is left.
    SCREEN_OBJECT(UiImage, modalBackgroundPanelObject)

public:
    using Tutorial::Tutorial;
    void Update() override;

    /// From the open connect dialog, which is open again after the stop.
    void StartTutorial();
    void StopTutorial() override;

private:
    void Stage_Welcome();
    void Stage_AllSeeTheSame();
    void Stage_ProtocolOwner();
    void Stage_Name();
    void Stage_ConnectButtons1();
    void Stage_ConnectButtons2();
    void Stage_AdvertisePage1();
    void Stage_AdvertisePage2();
    void Stage_StopAdvertise();
    void Stage_ConnectToServer();
    void Stage_Icon();
    void Stage_DisconnectFromServer();
    void Stage_SameRules();
    void Stage_Appearence();
    void Stage_EndTutorial();

    void ShowSettings(bool showGameTab);

    bool diceCameraActive = false;
};
