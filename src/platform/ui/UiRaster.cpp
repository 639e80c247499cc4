/*
 * Carries a picture from a subclass's `Paint` to the screen. A change only marks the picture stale
 * and schedules a polish, in which `Paint` fills `raster`; `updatePaintNode` then turns that image
 * into textured nodes. A hidden item keeps the mark and paints once it is shown, so many changes
 * in between cost one painting.
 */
#include "platform/ui/UiRaster.h"

#include <QSGImageNode>

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace {
// A long text is cut into strips, since a graphics card limits the size of a texture.
constexpr int StripPixels = 2048;
// Sampling the nearest pixel keeps a picture crisp wherever it lands, except exactly between two pixels.
constexpr double OffTheSeam = 0.013;
}  // namespace

UiRaster::UiRaster(QQuickItem* parent) : UiItem(parent) {
    setFlag(ItemHasContents);
    setSmooth(false);
    connect(&Scene::Current().Screen(), &Stage::Resized, this, &UiRaster::Invalidate);
}

QImage UiRaster::Canvas(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void UiRaster::Invalidate() {
    isStale = true;
    if (isVisible())
        polish();
}

void UiRaster::itemChange(ItemChange change, const ItemChangeData& data) {
    UiItem::itemChange(change, data);
    if (isStale && (change == ItemVisibleHasChanged || change == ItemSceneChange))
        Invalidate();
}

void UiRaster::updatePolish() {
    if (!isStale || !isVisible())
        return;
    // Cleared before painting, so that an `Invalidate` during `Paint` is not lost.
    isStale = false;
    raster = Paint(Scene::Current().Screen().PixelsPerUnit());
    update();
}

QSGNode* UiRaster::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // The nodes are rebuilt each time; the old parent takes its strips and their textures with it.
    delete node;
    const QImage& image = raster.image;
    if (image.isNull())
        return nullptr;

    auto* strips = new QSGNode;  // the scene graph owns it
    const double unitsPerPixel = raster.area.height() / image.height();
    // An image 5000 pixels high gives strips of 2048, 2048 and 904 rows. At 0.5 units per pixel
    // they start 0, 1024 and 2048 units below the top of the area.
    for (int top = 0; top < image.height(); top += StripPixels) {
        const int rows = std::min(StripPixels, image.height() - top);
        const QImage part = rows == image.height() ? image : image.copy(0, top, image.width(), rows);
        QSGImageNode* strip = window()->createImageNode();
        strip->setTexture(window()->createTextureFromImage(part, QQuickWindow::TextureCanUseAtlas));
        strip->setOwnsTexture(true);
        strip->setSourceRect(part.rect());
        strip->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        strip->setRect(raster.area.x() + OffTheSeam, raster.area.y() + top * unitsPerPixel + OffTheSeam,
                       raster.area.width(), rows * unitsPerPixel);
        strips->appendChildNode(strip);
    }
    return strips;
}
