/*
 * Asks a yes or no question and runs the action given for the answer. The game is not marked as
 * having a popup open meanwhile.
 */
#include "look/popups/GameController_MigrateFilesModalPanel.h"

#include "look/popups/PopupHelper.h"

void GameController_MigrateFilesModalPanel::Awake() {
    ModalPanel::Awake();
    On(yesButton, &UiButton::Clicked, [this] { Answer(onYes); });
    On(noButton, &UiButton::Clicked, [this] { Answer(onNo); });
}

void GameController_MigrateFilesModalPanel::OpenMigrationPanel(Action onYesButton, Action onNoButton) {
    onYes = std::move(onYesButton);
    onNo = std::move(onNoButton);
    Show(eBlocks::Nothing);
    PopupHelper::SetPopupPanelSkin(popup);
    popup->Place({600, 300});
    scrollView->SetValue(1);
}

void GameController_MigrateFilesModalPanel::Answer(const Action& action) {
    // Neither action may be empty, as calling it would throw. The panel is still open while the
    // action runs, and stays open if it throws.
    action();
    ClosePanel();
}
