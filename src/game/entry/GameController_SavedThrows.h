#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiButton.h"

/// The entry popup's counter of the throws that the active player has saved for later.
class GameController_SavedThrows : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, view)
    SCREEN_OBJECT(UiButton, plusButton)
    SCREEN_OBJECT(UiButton, minusButton)
    SCREEN_OBJECT(UiText, countText)

public:
    using Component::Component;
    void Awake() override;

    /// Shows the count, or nothing where the rules allow no saved throws.
    void Initialize();

private:
    void Changed(int count);
};
