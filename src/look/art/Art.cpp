/*
 * Makes sprites out of a string built from the parameters and a function that paints, so nothing
 * is drawn until that function is handed a painter and a size. The parameters are captured by
 * value, because the function can outlive the call that made it. Surfaces, edges, fills, frames
 * and shadows carry no hue of their own, while cells, bands and dice are given their colours.
 * Cells, bands, edges and frames size their lines with Crisp, which reads the painter's scale, so
 * the scale must be set before the painting starts.
 */
#include "look/art/Art.h"

#include <QPainter>
#include <QRandomGenerator>
#include <array>
#include <cmath>

#include "platform/text/Format.h"

namespace {

constexpr double EdgeWidth = 4;
constexpr QColor Ruling(0, 0, 0, 44);  // what shows between the cells

/// The length nearest to `units` that is a whole number of pixels, and at least one.
double Crisp(const QPainter& painter, double units) {
    // Only the horizontal scale is read, so the painter is taken to be scaled evenly and not
    // rotated. At 1.5 pixels a unit, 3 units are 4.5 pixels, rounded to 5, and come back as 3.33
    // units. At 0.1 a 4 unit line would round to nothing, and the minimum makes it one pixel, or
    // 10 units.
    const double pixelsPerUnit = painter.transform().m11();
    return std::max(1.0, std::round(units * pixelsPerUnit)) / pixelsPerUnit;
}

// Black noise of random opacity in a repeating tile, each pixel stretched to the size of one
// blotch. A strength of 0.1 gives alphas from 0 to 25.
QBrush Blotches(const Art::Grain& grain) {
    constexpr int Side = 128;
    // Seeding from the grain's size gives the same pattern at every repaint; layers of different
    // sizes normally get different ones.
    QRandomGenerator random(quint32(grain.size.width() * 31 + grain.size.height()));
    QImage tile(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // The tile can be filled as one run, since rows of four byte pixels have no padding. Black is
    // the same premultiplied or not, so the values need no conversion.
    auto* pixels = reinterpret_cast<QRgb*>(tile.bits());
    std::generate_n(pixels, Side * Side, [&] { return qRgba(0, 0, 0, int(random.bounded(255 * grain.strength))); });
    QBrush brush(tile);
    brush.setTransform(QTransform::fromScale(grain.size.width(), grain.size.height()));
    return brush;
}

// The sides take the full height and the top and bottom just the stretch between them. No corner
// is painted twice, which would show as a darker spot in a translucent colour.
void FillEdges(QPainter& painter, QSizeF size, Qt::Edges edges, double width, const QColor& color) {
    const double left = edges & Qt::LeftEdge ? width : 0;
    const double right = edges & Qt::RightEdge ? width : 0;
    const double between = size.width() - left - right;
    painter.fillRect(QRectF(0, 0, left, size.height()), color);
    painter.fillRect(QRectF(size.width() - right, 0, right, size.height()), color);
    if (edges & Qt::TopEdge)
        painter.fillRect(QRectF(left, 0, between, width), color);
    if (edges & Qt::BottomEdge)
        painter.fillRect(QRectF(left, size.height() - width, between, width), color);
}

/// Light from above: a bright rim and sheen at the top, shade at the bottom.
QLinearGradient Bevel(const QRectF& area, int depth) {
    // Every opacity is multiplied by the strength, so depth 0 gives an invisible coat and depth 13
    // the full one.
    const double strength = depth / 13.0;
    // The rim is a share of the height: at depth 13 and a height of 50 it is 5 / 50 = 0.1. The cap
    // of 0.3 keeps the stops in rising order around the middle one on very low cells.
    const double rim = std::min(0.3, (1 + 4 * strength) / area.height());
    QLinearGradient light(area.topLeft(), area.bottomLeft());
    light.setStops({{0, WithOpacity(Qt::white, 0.26 * strength)},
                    {rim, WithOpacity(Qt::white, 0.07 * strength)},
                    {0.5, WithOpacity(Qt::white, 0)},
                    {1 - rim, WithOpacity(Qt::black, 0.13 * strength)},
                    {1, WithOpacity(Qt::black, 0.42 * strength)}});
    return light;
}

}  // namespace

Sprite Art::Surface(const QString& name, const std::vector<Grain>& grains) {
    return {"surface " + name, [grains](QPainter& painter, QSizeF size) {
                const QRectF area({}, size);
                QLinearGradient light(area.topLeft(), area.bottomLeft());
                light.setStops({{0, Qt::white}, {1, QColor(232, 232, 232)}});
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.fillRect(area, light);
                // The layers add up, so where dark blotches of two grains meet, the surface is
                // darker than either makes it.
                for (const Grain& grain : grains)
                    painter.fillRect(area, Blotches(grain));
            }};
}

// Without `line` the depth and the stripe have no effect on the painting, just the fill.
Sprite Art::Cell(QColor fill, int depth, QColor stripe, bool line) {
    return {Format("cell {} {} {} {}", fill.rgba(), depth, stripe.rgba(), line), [=](QPainter& painter, QSizeF size) {
                if (!line)
                    return painter.fillRect(QRectF({}, size), fill);
                // A flat sheet is ruled by a hairline; with depth the cells draw apart into tiles.
                const double after = Crisp(painter, 1 + depth / 12.0);
                // Crisp gives at least a pixel, so without the threshold even depth 1 would open a
                // gap on this side. At depth 12 and one pixel a unit, `before` is 1 and `after` is
                // 2, which puts 3 units between neighbours.
                const double before = depth > 2 ? Crisp(painter, depth / 12.0) : 0;
                const QRectF tile = QRectF({}, size).adjusted(before, before, -after, -after);
                const double radius = depth * 0.8;
                painter.fillRect(QRectF({}, size), Ruling);
                // The first coat replaces the ruling, so that a translucent fill is not darkened
                // by it. The loop then switches back to blending, as the bevel has to lie over the
                // fill.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QBrush& coat : {QBrush(fill), QBrush(Bevel(tile, depth))}) {
                    painter.setBrush(coat);
                    painter.drawRoundedRect(tile, radius, radius);
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                }
                // The stripe is the whole tile drawn again, clipped to its lowest units, so its
                // ends follow the rounded corners.
                painter.setClipRect(tile.adjusted(0, tile.height() - Crisp(painter, EdgeWidth), 0, 0));
                painter.setBrush(stripe);
                painter.drawRoundedRect(tile, radius, radius);
            }};
}

Sprite Art::Band(QColor color, Qt::Edges closedEnds) {
    return {Format("band {} {}", color.rgba(), closedEnds.toInt()), [=](QPainter& painter, QSizeF size) {
                painter.fillRect(QRectF({}, size), WithOpacity(color, 0.24));
                // Both long sides are drawn whatever `closedEnds` says; it adds the top or the
                // bottom where the band ends.
                FillEdges(painter, size, closedEnds | Qt::LeftEdge | Qt::RightEdge, Crisp(painter, 3), color);
            }};
}

Sprite Art::Edges(Qt::Edges edges, Qt::Edges topCorners) {
    return {Format("edges {} {}", edges.toInt(), topCorners.toInt()), [=](QPainter& painter, QSizeF size) {
                const double width = Crisp(painter, EdgeWidth);
                FillEdges(painter, size, edges, width, Qt::white);
                // In a strip as high as the line is wide, a left or right edge comes out as a
                // square in that corner.
                FillEdges(painter, {size.width(), width}, topCorners, width, Qt::white);
            }};
}

Sprite Art::RoundedFill(double radius) {
    return {Format("fill {}", radius), [=](QPainter& painter, QSizeF size) {
                painter.setBrush(Qt::white);
                painter.drawRoundedRect(QRectF({}, size), radius, radius);
            }};
}

Sprite Art::RoundedFrame(double radius, double lineWidth) {
    const auto paint = [=](QPainter& painter, QSizeF size) {
        // A pen straddles its path, so the path moves in by half a line to keep the frame inside
        // the area. With a radius of 10 and a line of 4 the path has radius 8 and the outer rim
        // 10.
        const double half = Crisp(painter, lineWidth) / 2;
        painter.setPen(QPen(Qt::white, 2 * half));
        painter.drawRoundedRect(QRectF({}, size).adjusted(half, half, -half, -half), radius - half, radius - half);
    };
    return {Format("frame {} {}", radius, lineWidth), paint, radius};
}

Sprite Art::SoftShadow(double radius, double blur) {
    return {Format("shadow {} {}", radius, blur), [=](QPainter& painter, QSizeF size) {
                // Rings from the outside in, each replacing what lies beneath it.
                constexpr double Step = 1.5;
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                // With a blur of 6 the insets are 0, 1.5, 3 and 4.5, and the opacities 0, 0.03,
                // 0.18 and 0.49. A blur of 0 paints nothing.
                for (double inset = 0; inset < blur; inset += Step) {
                    const QRectF ring = QRectF({}, size).adjusted(inset, inset, -inset, -inset);
                    const bool isLast = inset + Step >= blur;
                    const QColor shade = WithOpacity(Qt::white, std::pow(inset / blur, 2.5));
                    // Twice the step wide, each ring reaches the path of the next, which leaves no
                    // gaps between them.
                    painter.setPen(QPen(shade, 2 * Step));
                    // The last ring also fills the middle, with its own opacity; the earlier ones
                    // leave it empty.
                    painter.setBrush(isLast ? QBrush(shade) : QBrush());
                    painter.drawRoundedRect(ring, radius + blur - inset, radius + blur - inset);
                }
            }};
}

// `face` must be from 1 to 6: any other number makes the lookup throw, though not before the
// sprite is painted.
Sprite Art::DieFace(int face, QColor body, QColor pips) {
    // Each face's pips among the nine places of a three by three grid, one bit a place.
    static constexpr std::array Patterns{0b000'010'000, 0b001'000'100, 0b001'010'100,
                                         0b101'000'101, 0b101'010'101, 0b101'101'101};
    return {Format("die {} {} {}", face, body.rgba(), pips.rgba()), [=](QPainter& painter, QSizeF size) {
                const double side = std::min(size.width(), size.height());
                painter.translate(size.width() / 2, size.height() / 2);
                // From here the die is a square of side 1 around the origin, centred in the area
                // even if that is not square.
                painter.scale(side, side);
                painter.setBrush(body.darker(135));
                painter.drawRoundedRect(QRectF(-0.5, -0.5, 1, 1), 0.22, 0.22);
                painter.setBrush(body);
                // The darker body beneath shows by 0.02 at the top and sides and by 0.05 at the
                // bottom, as the die's thickness. The pips move up by 0.015 to stay centred on
                // this upper face.
                painter.drawRoundedRect(QRectF(-0.48, -0.48, 0.96, 0.93), 0.2, 0.2);
                painter.setBrush(pips);
                for (int place = 0; place < 9; ++place) {
                    // The lowest bit is the bottom right place, so a pattern reads as the grid
                    // looks, row by row from the top left. Face 2 has bits 6 and 2 set: top right
                    // and bottom left.
                    const int column = 1 - place % 3;
                    const int row = 1 - place / 3;
                    if (Patterns.at(face - 1) >> place & 1)
                        painter.drawEllipse(QPointF(column * 0.245, row * 0.245 - 0.015), 0.092, 0.092);
                }
            }};
}
