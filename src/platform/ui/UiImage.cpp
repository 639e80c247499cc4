/*
 * Renders a sprite or a plain colour into an image. Every setter that changes something
 * invalidates the raster; Paint then returns nothing, a tiny flat image, a cached one or a fresh
 * Render. Render paints the sprite, tints it and cuts the corners last, so the rounding applies to
 * the finished picture.
 */
#include "platform/ui/UiImage.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

#include "platform/text/Format.h"

namespace {

constexpr qsizetype CacheBytes = 12 << 20;

void Tint(QImage& image, const QColor& color) {
    if (color.rgb() != qRgb(255, 255, 255)) {
        // Multiplying by an opaque colour also fills the transparent parts, so the old alpha is
        // kept here and put back below.
        const QImage coverage = image.copy();
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(image.rect(), QColor(color.rgb()));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, coverage);
    }
    if (color.alpha() < 255) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), color);
    }
}

void RoundCorners(QImage& image, double radius) {
    QPainterPath corners;
    // By the odd-even rule, two nested shapes fill only what lies between them, here the corners.
    // The outer one reaches a pixel beyond the image so that its own edge does not touch it.
    corners.addRect(image.rect().adjusted(-1, -1, 1, 1));
    corners.addRoundedRect(image.rect(), radius, radius);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

}  // namespace

void UiImage::SetSprite(const Sprite& value) {
    if (Change(sprite, value))
        Invalidate();
}

void UiImage::SetColor(const QColor& value) {
    if (!Change(color, value))
        return;
    Invalidate();
    emit ColorChanged();
}

void UiImage::SetRadius(double value) {
    if (Change(radius, value))
        Invalidate();
}

void UiImage::SetType(eType value) {
    if (Change(type, value))
        Invalidate();
}

void UiImage::SetFillCenter(bool value) {
    if (Change(fillCenter, value))
        Invalidate();
}

void UiImage::geometryChange(const QRectF& now, const QRectF& before) {
    UiRaster::geometryChange(now, before);
    if (now.size() != before.size())
        Invalidate();
}

UiRaster::Raster UiImage::Paint(double pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (pixels.isEmpty() || color.alpha() == 0)
        return {};
    // Worked back from the rounded pixels: 10.3 units at a scale of 1.5 make 15 pixels, which
    // cover 10 units, so the raster keeps its exact scale.
    const QRectF area({}, QSizeF(pixels) / pixelsPerUnit);
    if (!sprite && radius == 0)
        return {Render({4, 4}, 1), area};

    // Most cells of a sheet show one of a few pictures.
    static QCache<QString, QImage> cache(CacheBytes);
    // Holds what Render depends on, with the name standing for the whole sprite. A new property
    // that changes the picture has to join it, or a stale image would be shown.
    const QString key = Format("{} {}x{} {} {} {} {} {}", sprite.Name(), pixels.width(), pixels.height(), pixelsPerUnit,
                               color.rgba(), radius, type, fillCenter);
    if (const QImage* known = cache.object(key))
        return {*known, area};
    const QImage image = Render(pixels, pixelsPerUnit);
    // The cache owns its copy and deletes it at once if it costs more than CacheBytes, so the
    // local image is returned instead.
    cache.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return {image, area};
}

QImage UiImage::Render(QSize pixels, double pixelsPerUnit) const {
    QImage image = Canvas(pixels);
    if (sprite) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.scale(pixelsPerUnit, pixelsPerUnit);
        PaintSprite(painter, QSizeF(pixels) / pixelsPerUnit);
        painter.end();
        Tint(image, color);
    } else {
        image.fill(color);
    }
    // The radius is capped at half the shorter side: 30 units at scale 2 on 100x40 pixels give 20
    // pixels, not 60.
    if (radius > 0)
        RoundCorners(image, std::min(radius * pixelsPerUnit, std::min(pixels.width(), pixels.height()) / 2.0));
    return image;
}

void UiImage::PaintSprite(QPainter& painter, QSizeF area) const {
    if (type == eType::Sliced && !fillCenter) {
        const double border = sprite.Border();
        QPainterPath rim;
        rim.addRect(QRectF({}, area));
        rim.addRect(QRectF({}, area).adjusted(border, border, -border, -border));
        painter.setClipPath(rim);
    }
    const bool keepsShape = type == eType::Simple && !sprite.NaturalSize().isEmpty();
    // A 100x50 drawing in an 80x80 area is drawn at 80x40 and moved down by 20.
    const QSizeF drawn = keepsShape ? sprite.NaturalSize().scaled(area, Qt::KeepAspectRatio) : area;
    painter.translate((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2);
    sprite.Paint(painter, drawn);
}
