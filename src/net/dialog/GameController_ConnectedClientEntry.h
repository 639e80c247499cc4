#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiButton.h"

/// One joined device in the host's list, with a button that drops it.
class GameController_ConnectedClientEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiImage, entry)
    SCREEN_OBJECT(UiImage, frame)
    SCREEN_OBJECT(UiText, nameText)
    SCREEN_OBJECT(UiButton, deleteButton)

public:
    using Component::Component;
    void Awake() override;

    /// The action may outlive the row. Without one the button does nothing.
    void PopulateData(const QString& clientName, std::function<void()> confirmedDeleteAction);

private:
    void SkinEntry();
    void Button_Delete_Pressed();

    std::function<void()> clientDeleteAction;
};
