#pragma once

#include "platform/ui/controls/UiButton.h"

/// A button that shows whether its page is the open one.
class UiTab : public UiButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ IsSelected NOTIFY SelectedChanged)

public:
    using UiButton::UiButton;

    bool IsSelected() const { return selected; }
    void SetSelected(bool value) {
        if (Change(selected, value))
            emit SelectedChanged();
    }

signals:
    void SelectedChanged();

private:
    bool selected = false;
};
