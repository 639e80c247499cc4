/*
 * Paints the show as a function of time. Play takes over the shells, ShowMoment sets the second to
 * show and asks for a repaint, and Paint draws each shell as a rising rocket or a burst for that
 * moment. No positions are carried from frame to frame, so skipped frames do no harm; only the
 * glow images are kept for reuse.
 */
#include "game/end/FireworksView.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr int GlowPixels = 48;
constexpr int TailPieces = 4;
constexpr double FlashSeconds = 0.3;
constexpr QColor RocketColor(255, 214, 150);

QColor Faded(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

/// A white-hot point in a coloured halo.
QImage MakeGlow(const QColor& color) {
    QRadialGradient light(GlowPixels / 2.0, GlowPixels / 2.0, GlowPixels / 2.0);
    light.setStops({{0, Qt::white}, {0.2, color}, {0.45, Faded(color, 0.3)}, {1, Faded(color, 0)}});
    QImage glow(GlowPixels, GlowPixels, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    QPainter(&glow).fillRect(glow.rect(), light);
    return glow;
}

/// Draws the last `seconds` of a path, fading towards its old end. Hairlines are by far the cheapest lines to draw.
template <class Path>
void PaintTail(QPainter& painter, const Path& at, double age, double seconds, const QColor& color, double brightness) {
    // PaintGlow leaves its own opacity on the painter, which would dim these lines as well.
    painter.setOpacity(1);
    QPointF from = at(age);
    for (int piece = 0; piece < TailPieces; ++piece) {
        // A tail of 0.2 seconds is cut at 0.05, 0.1, 0.15 and 0.2 seconds back. Times before the
        // start are clamped to 0, so a young tail is shorter.
        const QPointF to = at(std::max(0.0, age - seconds * (piece + 1) / TailPieces));
        // The four pieces take 4/4, 3/4, 2/4 and 1/4 of the brightness. Width 0 gives a pen one
        // pixel wide at any scale.
        painter.setPen(QPen(Faded(color, brightness * (TailPieces - piece) / TailPieces), 0));
        painter.drawLine(std::exchange(from, to), to);
    }
}

}  // namespace

void FireworksView::Play(std::vector<Shell> show) {
    shells = std::move(show);
    setSmooth(true);
    setVisible(true);
    ShowMoment(0);
}

void FireworksView::ShowMoment(double seconds) {
    moment = seconds;
    Invalidate();
}

void FireworksView::Stop() {
    // Without shells, Paint returns an empty raster.
    shells = {};
    Invalidate();
    updatePolish();
    setVisible(false);
}

UiRaster::Raster FireworksView::Paint(double pixelsPerUnit) {
    // Glowing points gain nothing from a dense screen, and the whole picture is painted for every frame.
    const double scale = std::min(pixelsPerUnit, 1.0);
    const QSize pixels = (size() * scale).toSize();
    if (shells.empty() || pixels.isEmpty())
        return {};

    QImage image = Canvas(pixels);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    for (const Shell& shell : shells) {
        // Age is counted from the burst, so it is negative during the rise. Adding RiseSeconds
        // gives the rocket a clock that starts at 0; before that the shell is not drawn.
        if (const double age = moment - shell.burstTime; age >= 0)
            PaintBurst(painter, shell, age);
        else if (age > -Shell::RiseSeconds)
            PaintRocket(painter, shell, age + Shell::RiseSeconds);
    }
    painter.end();
    // The full bounds stretch a picture painted at reduced scale over the whole item.
    return {image, boundingRect()};
}

// On a wide screen the two coordinates swap roles: a place of (0.3, 0.5) on 1000 by 500 lands at
// (500, 120).
QPointF FireworksView::PlaceOf(const Shell& shell) const {
    // No burst is so low that its sparks fall out of sight at once.
    if (width() > height())
        return {shell.place.y() * width(), shell.place.x() * height() * 0.8};
    return {shell.place.x() * width(), shell.place.y() * height() * 0.95};
}

void FireworksView::PaintRocket(QPainter& painter, const Shell& shell, double age) {
    const QPointF target = PlaceOf(shell);
    const auto at = [&](double time) {
        const double left = 1 - time / Shell::RiseSeconds;
        // At time 0 the rocket is at the bottom edge, `lean` to the side. The squared term slows
        // the climb: halfway through the rise only a quarter of the height is left, and at the end
        // it meets the burst point exactly.
        return target + QPointF(shell.lean * left, (height() - target.y()) * left * left);
    };
    PaintTail(painter, at, age, 0.2, RocketColor, 0.9);
    PaintGlow(painter, at(age), 14, RocketColor, 1);
}

void FireworksView::PaintBurst(QPainter& painter, const Shell& shell, double age) {
    const QPointF centre = PlaceOf(shell);
    if (age < FlashSeconds)
        PaintGlow(painter, centre, 260, shell.color, 0.6 * std::pow(1 - age / FlashSeconds, 2));

    for (const Shell::Spark& spark : shell.sparks) {
        const double spent = age / spark.life;
        if (spent >= 1)
            continue;
        const QColor& color = spark.isCore ? shell.coreColor : shell.color;
        // The cube keeps a spark bright for long and drops it late: at half its life it still has
        // 0.875. The tail fades sooner, with 0.875 * 0.75, or about 0.66.
        const double brightness = 1 - spent * spent * spent;
        const auto at = [&](double time) { return centre + shell.Offset(spark, time); };
        PaintTail(painter, at, age, shell.tailSeconds, color, brightness * (1 - spent / 2));

        // Swings between 0.2 and 1 once 40 percent of the life is spent. The spark's reach shifts
        // the phase, so that sparks do not all flicker together.
        const double twinkle = shell.glitters && spent > 0.4 ? 0.6 + 0.4 * std::sin(age * 34 + spark.reach.x()) : 1;
        PaintGlow(painter, at(age), 18 - 7 * spent, color, brightness * twinkle);
    }
}

void FireworksView::PaintGlow(QPainter& painter, QPointF centre, double size, const QColor& color, double brightness) {
    // A colour's first use inserts a null image, which is then filled; later frames only scale and
    // draw it. The key leaves out alpha, so strength has to come from `brightness`.
    QImage& glow = glows[color.rgb()];
    if (glow.isNull())
        glow = MakeGlow(color);
    painter.setOpacity(brightness);
    painter.drawImage(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), glow);
}
