#pragma once

#include "platform/ui/UiPressArea.h"

class MyPhysicsDie;

/// The view of the board from straight above, as large as the window. It takes the presses on dice and no others.
class DiceCamera : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double unitsPerWorldUnit READ UnitsPerWorldUnit CONSTANT)
    /// What stays pressable where a die lies over it.
    Q_PROPERTY(QList<QQuickItem*> controls MEMBER controls)

public:
    using UiPressArea::UiPressArea;

    /// The world units that the window's shorter side shows.
    static constexpr double fWidth = 20;
    static double UnitsPerWorldUnit();

    /// Points on screen are in this item's units. A world point comes back on the floor.
    QVector3D ScreenToWorldPoint(QPointF point) const;
    QPointF WorldToScreenPoint(QVector3D point) const;

    /// The topmost die under a point. None while the dice are hidden, and never one that travels.
    MyPhysicsDie* CheckDieTouch(QPointF pos) const;
    bool contains(const QPointF& point) const override;

private:
    bool IsOverControl(QPointF point) const;

    QList<QQuickItem*> controls;
};
