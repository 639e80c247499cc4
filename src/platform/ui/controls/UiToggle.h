#pragma once

#include "platform/ui/controls/UiButton.h"

/// A switch that a click flips.
class UiToggle : public UiButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY StateChanged)

public:
    explicit UiToggle(QQuickItem* parent = nullptr) : UiButton(parent) {
        connect(this, &UiPressArea::Clicked, this, [this] {
            SetOn(!isOn);
            emit ValueChanged(isOn);
        });
    }

    bool IsOn() const { return isOn; }
    void SetOn(bool value) {
        if (Change(isOn, value))
            emit StateChanged();
    }

signals:
    /// The user flipped it. `SetOn` is silent.
    void ValueChanged(bool isOn);
    void StateChanged();

private:
    bool isOn = false;
};
