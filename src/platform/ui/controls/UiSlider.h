#pragma once

#include "platform/ui/UiPressArea.h"

/// A number that is dragged along a horizontal track.
class UiSlider : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double from MEMBER from NOTIFY StateChanged)
    Q_PROPERTY(double to MEMBER to NOTIFY StateChanged)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers)
    Q_PROPERTY(double inset MEMBER inset NOTIFY StateChanged)
    Q_PROPERTY(double value READ Value NOTIFY StateChanged)
    Q_PROPERTY(double fraction READ Fraction NOTIFY StateChanged)

public:
    explicit UiSlider(QQuickItem* parent = nullptr);

    double Value() const { return value; }
    void SetValue(double number);
    /// How far along the track the value lies, from 0 to 1.
    double Fraction() const;

    double from = 0;
    double to = 1;
    bool wholeNumbers = true;
    double inset = 0;  // from each end of the item to the end of the track

signals:
    /// The user moved it. `SetValue` is silent.
    void ValueChanged(double value);
    void StateChanged();

private:
    void DragTo(QPointF position);

    double value = 0;
};
