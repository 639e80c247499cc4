#pragma once

#include <functional>

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiScrollView.h"

/// Asks whether the data of the app's older version shall be taken over.
class GameController_MigrateFilesModalPanel : public ModalPanel,
                                              public Singleton<GameController_MigrateFilesModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiScrollView, scrollView)
    SCREEN_OBJECT(UiButton, yesButton)
    SCREEN_OBJECT(UiButton, noButton)

public:
    using Action = std::function<void()>;

    using ModalPanel::ModalPanel;
    void Awake() override;

    /// Either answer runs its action and then closes the panel.
    void OpenMigrationPanel(Action onYesButton, Action onNoButton);

private:
    void Answer(const Action& action);

    Action onYes;
    Action onNo;
};
