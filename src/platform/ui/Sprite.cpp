/*
 * Builds sprites as a name plus a function that paints them at a requested size. Drawings are
 * parsed once and kept by name; photos are named after their image's cache key, so copies of one
 * image compare equal.
 */
#include "platform/ui/Sprite.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

Sprite::Sprite(QString name, Painter painter, double border)
    : data(std::make_shared<Data>(Data{std::move(name), std::move(painter), border, {}})) {}

Sprite Sprite::Drawing(const QString& name) {
    static QHash<QString, Sprite> parsed;
    if (name.isEmpty() || parsed.contains(name))
        return parsed.value(name);

    const auto svg = std::make_shared<QSvgRenderer>(":/art/" + name + ".svg");
    Sprite sprite(name, [svg](QPainter& painter, QSizeF size) { svg->render(&painter, QRectF({}, size)); });
    sprite.data->naturalSize = svg->viewBoxF().size();
    return parsed[name] = sprite;
}

Sprite Sprite::Photo(const QImage& image) {
    if (image.isNull())
        return {};
    return {"photo " + QString::number(image.cacheKey()), [image](QPainter& painter, QSizeF size) {
                // The crop is the largest centred part with the area's proportions: for a 200x100
                // area, a 400x400 photo gives 400x200, starting 100 down.
                QRectF crop({}, size.scaled(image.size(), Qt::KeepAspectRatio));
                crop.moveCenter(QRectF(image.rect()).center());
                painter.drawImage(QRectF({}, size), image, crop);
            }};
}
