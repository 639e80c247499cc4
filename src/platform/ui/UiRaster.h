#pragma once

#include <QImage>

#include "platform/ui/UiItem.h"

/// An item that shows a picture which it paints at device pixels, and repaints only when that picture would change.
class UiRaster : public UiItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit UiRaster(QQuickItem* parent = nullptr);

protected:
    struct Raster {
        QImage image;
        QRectF area;  // in the item's own units
    };

    virtual Raster Paint(double pixelsPerUnit) = 0;
    /// Asks for `Paint` before the item is next seen.
    void Invalidate();
    /// A clear image of that size.
    static QImage Canvas(QSize pixels);

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Raster raster;
    bool isStale = true;
};
