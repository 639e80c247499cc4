#pragma once

#include <QColor>
#include <array>

#include "platform/ui/UiPressArea.h"
#include "platform/ui/UiRaster.h"

/// A hue ring around a triangle whose corners are that hue, white and black. The hue's corner points at the ring.
class ColorWheel : public UiRaster {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ColorWheel(QQuickItem* parent = nullptr);

    QColor Color() const;
    /// A grey has no hue, and leaves the ring where it is.
    void SetColor(const QColor& color);

    /// Where the ring shows a hue from 0 to 1: red is at the top, and the hues run clockwise.
    QPointF RingPoint(double ofHue) const;
    /// The corners of the pure hue, of white and of black.
    std::array<QPointF, 3> Corners() const;

signals:
    /// The user moved a marker. `SetColor` is silent.
    void ValueChanged(const QColor& color);

protected:
    Raster Paint(double pixelsPerUnit) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    double Radius() const { return std::min(width(), height()) / 2; }
    QPointF PointAt(double turns, double shareOfRadius) const;

    void Grab(QPointF position);
    void DragTo(QPointF position);
    void PickShade(QPointF position);

    void PaintRing(QPainter& painter) const;
    void PaintTriangle(QPainter& painter) const;

    UiPressArea* pressArea = new UiPressArea(this);
    bool dragsRing = false;
    double hue = 0;
    // The colour is a mix of the three corners; what these two leave is black.
    double hueShare = 0;
    double whiteShare = 0;
};
