#pragma once

#include <QColor>
#include <algorithm>
#include <vector>

#include "platform/ui/Sprite.h"

/// The colour with its opacity multiplied.
inline QColor WithOpacity(QColor color, double opacity) {
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

/// The pictures that are painted from a skin's few colours.
namespace Art {

/// One layer of a surface's texture: blotches of about this size in design units, this much darker at most.
struct Grain {
    QSizeF size;
    double strength;
};

/// A light grey surface, brightest near the top, made to be tinted.
Sprite Surface(const QString& name, const std::vector<Grain>& grains);

/// A score cell at a depth from 0 (flat) to 13 (deeply bevelled). `stripe` underlines it; without `line` it has no
/// gap to its neighbours.
Sprite Cell(QColor fill, int depth, QColor stripe = Qt::transparent, bool line = true);

/// A piece of the band along the active column, closed at the given ends.
Sprite Band(QColor color, Qt::Edges closedEnds);

/// A white line along the given edges, and a square of its width in the top corners on the given sides.
Sprite Edges(Qt::Edges edges, Qt::Edges topCorners = {});

/// White shapes with rounded corners.
Sprite RoundedFill(double radius);
Sprite RoundedFrame(double radius, double lineWidth);
/// Fades out over the outer `blur` units of its area.
Sprite SoftShadow(double radius, double blur);

/// A die seen from above, with `face` from 1 to 6 up.
Sprite DieFace(int face, QColor body, QColor pips);

}  // namespace Art
