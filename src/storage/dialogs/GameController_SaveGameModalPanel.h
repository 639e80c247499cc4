#pragma once

#include <vector>

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiDropdown.h"
#include "platform/ui/controls/UiInputField.h"
#include "storage/saves/BackupRestore.h"

/// The dialog that saves the current game, under a new name or over a saved game.
class GameController_SaveGameModalPanel : public ModalPanel, public Singleton<GameController_SaveGameModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiDropdown, dropdown)
    SCREEN_OBJECT(UiInputField, input)
    SCREEN_OBJECT(UiText, illegalCharactersText)
    SCREEN_OBJECT(UiButton, saveButton)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;

    void OpenSaveGamePanel();

private:
    /// The first option is a new name; the others stand for `files`.
    bool IsNewName() const { return dropdown->Value() == 0; }

    void PrepareDropdown();
    void ShowChoice();
    void SaveAction();
    void SaveAs(const QString& name);

    std::vector<BackupRestore::BackupFileEntry> files;
};
