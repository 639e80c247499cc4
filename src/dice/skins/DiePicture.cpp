/*
 * Lays out the pips of a face and paints it in layers, from the shadow up to the pips, in units
 * where half an edge is 1.
 */
#include "dice/skins/DiePicture.h"

#include <QLinearGradient>
#include <QPainter>

#include "dice/skins/DieSet.h"

std::vector<QPointF> DiePicture::Pips(int face) {
    constexpr double Spacing = 0.48;
    std::vector<QPointF> pips;
    // Pips other than the middle one come in pairs mirrored through the centre. Face 5 is the
    // middle pip and both diagonals; face 6 is both diagonals and the pair at mid-height.
    const auto addOpposite = [&](QPointF pip) { pips.insert(pips.end(), {pip * Spacing, -pip * Spacing}); };
    if (face % 2 == 1)
        pips.emplace_back(0, 0);
    if (face >= 2)
        addOpposite({1, -1});
    if (face >= 4)
        addOpposite({1, 1});
    if (face == 6)
        addOpposite({1, 0});
    return pips;
}

void DiePicture::Paint(QPainter& painter, double side, const DieMaterial& material, int face) {
    const auto fromAbove = [](double reach, const QColor& top, const QColor& bottom) {
        QLinearGradient gradient(-reach / 2, -reach, reach / 2, reach);
        gradient.setStops({{0, top}, {1, bottom}});
        return gradient;
    };
    const auto square = [&](double half, double drop, const QBrush& brush) {
        painter.setBrush(brush);
        // The corner radius changes half as fast as the size: 0.35 at 1.1, 0.3 at 1 and 0.24 at
        // 0.88.
        const double radius = EdgeRadius + (half - 1) / 2;
        painter.drawRoundedRect(QRectF(-half, drop - half, 2 * half, 2 * half), radius, radius);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(side / 2, side / 2);
    // The translucent squares overlap, so the shadow darkens towards the die. It reaches 1.14
    // below the centre, a little outside `side`.
    for (const double half : {1.1, 1.06, 1.02})
        square(half, 0.04, QColor(0, 0, 0, 34));
    square(1, 0, fromAbove(1, material.body.lighter(135), material.body.darker(150)));
    square(0.88, 0, fromAbove(1, material.body.lighter(106), material.body.darker(106)));
    for (const QPointF pip : Pips(face)) {
        // The gradient is laid out around the origin, so the origin moves to each pip and back
        // again.
        painter.translate(pip);
        painter.setBrush(fromAbove(PipRadius, material.pips.darker(135), material.pips.lighter(130)));
        painter.drawEllipse(QPointF(), PipRadius, PipRadius);
        painter.translate(-pip);
    }
    painter.restore();
}
