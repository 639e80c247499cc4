#pragma once

#include <QHash>
#include <vector>

#include "game/end/Shell.h"
#include "platform/ui/UiRaster.h"

/// Paints one moment of a fireworks show. It needs no shader, so it looks the same on every graphics backend.
class FireworksView : public UiRaster {
    Q_OBJECT
    QML_ELEMENT

public:
    using UiRaster::UiRaster;

    void Play(std::vector<Shell> show);
    void ShowMoment(double seconds);
    /// Hides the view, and lets go of the show and its picture.
    void Stop();

protected:
    Raster Paint(double pixelsPerUnit) override;

private:
    QPointF PlaceOf(const Shell& shell) const;
    void PaintRocket(QPainter& painter, const Shell& shell, double age);
    void PaintBurst(QPainter& painter, const Shell& shell, double age);
    void PaintGlow(QPainter& painter, QPointF centre, double size, const QColor& color, double brightness);

    std::vector<Shell> shells;
    double moment = 0;
    QHash<QRgb, QImage> glows;
};
