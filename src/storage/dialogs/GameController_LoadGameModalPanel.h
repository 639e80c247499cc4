/*
 * Declares a modal dialog whose rows call back into it after a load or a deletion.
 */
#pragma once

#include <vector>

#include "look/popups/ModalPanel.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiList.h"
#include "platform/ui/controls/UiScrollView.h"
#include "storage/saves/BackupRestore.h"

/// The dialog that lists the saved games, to be loaded or deleted.
class GameController_LoadGameModalPanel : public ModalPanel, public Singleton<GameController_LoadGameModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiScrollView, scrollView)
    SCREEN_OBJECT(UiList, gamesList)
    SCREEN_OBJECT(UiText, noSavedGamesText)

public:
    using ModalPanel::ModalPanel;

    void OpenLoadGamePanel();
    // Empties the list before the base class closes the dialog.
    void ClosePanel() override;

private:
    // Replaces all rows, so it can be called again while the dialog is open.
    void PopulateData(const std::vector<BackupRestore::BackupFileEntry>& entries);
    // Runs after a successful load.
    void LoadAction();
    void DeleteAction();
};
