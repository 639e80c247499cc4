#pragma once

#include "platform/ui/UiPressArea.h"

class MyPhysicsDie;

/// The view of the board from straight above, as large as the window. It takes the presses on dice and no others.
class DiceCamera : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double unitsPerWorldUnit READ UnitsPerWorldUnit CONSTANT)
    /// What takes a press that only just misses a die.
    Q_PROPERTY(QList<QQuickItem*> controls MEMBER controls)
    /// What no die is left lying over, where the dice roll on this device.
    Q_PROPERTY(QList<QQuickItem*> uncovered MEMBER uncovered)

public:
    using UiPressArea::UiPressArea;

    /// The world units that the window's shorter side shows.
    static constexpr double fWidth = 20;
    static double UnitsPerWorldUnit();

    /// Points on screen are in this item's units. A world point comes back on the floor.
    QVector3D ScreenToWorldPoint(QPointF point) const;
    QPointF WorldToScreenPoint(QVector3D point) const;

    /// The topmost die under a point, or one that the point only just misses while no control lies there. None while
    /// the dice are hidden, and never one that travels.
    MyPhysicsDie* CheckDieTouch(QPointF pos) const;
    bool contains(const QPointF& point) const override { return CheckDieTouch(point) != nullptr; }

    /// The parts of the floor, in the board's x and z, over which a die would hide the shown `uncovered` items or
    /// come so near them that it would take their presses.
    std::vector<QRectF> UncoveredFloor() const;

private:
    MyPhysicsDie* DieUnder(QPointF pos, float slack) const;
    bool IsOverControl(QPointF point) const;

    QList<QQuickItem*> controls;
    QList<QQuickItem*> uncovered;
};
