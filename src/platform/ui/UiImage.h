#pragma once

#include <QColor>

#include "platform/ui/Sprite.h"
#include "platform/ui/UiRaster.h"

/// Shows a sprite multiplied by a colour; without a sprite, the colour alone.
class UiImage : public UiRaster {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(QString drawing READ DrawingName WRITE SetDrawing)
    Q_PROPERTY(double radius READ Radius WRITE SetRadius)

public:
    /// A simple image keeps a drawing's proportions; a sliced one spreads it over the whole item.
    enum class eType { Simple, Sliced };

    using UiRaster::UiRaster;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);
    QString DrawingName() const { return sprite.Name(); }
    void SetDrawing(const QString& name) { SetSprite(Sprite::Drawing(name)); }

    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    /// How far the corners are rounded.
    double Radius() const { return radius; }
    void SetRadius(double value);
    void SetType(eType value);
    void SetFillCenter(bool value);

signals:
    void ColorChanged();

protected:
    Raster Paint(double pixelsPerUnit) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage Render(QSize pixels, double pixelsPerUnit) const;
    void PaintSprite(QPainter& painter, QSizeF area) const;

    Sprite sprite;
    QColor color = Qt::white;
    double radius = 0;
    eType type = eType::Simple;
    bool fillCenter = true;
};
