#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiButton.h"
#include "storage/saves/BackupRestore.h"

/// One saved game in the load dialog's list. It asks before it loads or deletes that game.
class GameController_SavedGameEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiImage, row)
    SCREEN_OBJECT(UiButton, loadButton)
    SCREEN_OBJECT(UiButton, deleteButton)

public:
    using Action = std::function<void()>;

    using Component::Component;
    void Awake() override;

    /// The actions run once the game has been loaded, or deleted.
    void PopulateData(const BackupRestore::BackupFileEntry& entry, Action confirmedLoadAction,
                      Action confirmedDeleteAction);

private:
    void Button_Load_Pressed();
    void Button_Delete_Pressed();

    BackupRestore::BackupFileEntry Entry;
    Action savedLoadAction;
    Action savedDeleteAction;
};
