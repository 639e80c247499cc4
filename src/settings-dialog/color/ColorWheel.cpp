/*
 * Draws a hue ring with a triangle of shades inside it, and turns presses on either into a colour.
 * The state is a hue and two shares, of the pure hue and of white; `Color` computes the colour
 * from them, and painting and hit testing work from the same three numbers. A press enters through
 * `Grab`, which settles whether the ring or the triangle is being dragged, and later moves go
 * straight to `DragTo`, which updates the state, repaints and emits `ValueChanged`. `SetColor`
 * goes the other way, splitting a colour into that state without a signal.
 */
#include "settings-dialog/color/ColorWheel.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Shares of the radius.
constexpr double RingMiddle = 0.89;
constexpr double RingWidth = 0.18;
// The triangle's corners end at 0.75 of the radius and the ring begins at 0.89 - 0.18 / 2 = 0.80,
// so the two don't touch.
constexpr double TriangleReach = 0.75;
constexpr double MarkerRadius = 0.085;

constexpr double FullTurn = 2 * std::numbers::pi;

QColor PureHue(double hue) {
    return QColor::fromHsvF(float(hue), 1, 1).toRgb();
}

// Twice the signed area of the triangle that the two vectors span; the sign tells on which side of
// `a` the vector `b` lies.
double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

/// How far from `from` to `to`, from 0 to 1, the point of that edge lies which is nearest to `point`.
double AlongEdge(QPointF from, QPointF to, QPointF point) {
    const QPointF edge = to - from;
    return std::clamp(QPointF::dotProduct(point - from, edge) / QPointF::dotProduct(edge, edge), 0.0, 1.0);
}

// The second ellipse fills the disc again and so covers the inner half of the dark line. What
// remains is a white line with 1.5 units of dark outside it, which shows up on light and dark
// shades alike.
void PaintMarker(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    painter.setBrush(color);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 7));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

ColorWheel::ColorWheel(QQuickItem* parent) : UiRaster(parent) {
    pressArea->SetKeepsDrag(true);
    connect(pressArea, &UiPressArea::PointerDown, this, &ColorWheel::Grab);
    connect(pressArea, &UiPressArea::PointerMoved, this, &ColorWheel::DragTo);
}

// Black adds nothing, so each channel is the hue's part plus the white part. With a red hue and
// both shares at 0.392, red is 255 * 0.784 = 200 and green and blue are 100.
QColor ColorWheel::Color() const {
    const QColor pure = PureHue(hue);
    const auto mix = [this](double channel) { return std::min(255, qRound(255 * (channel * hueShare + whiteShare))); };
    return {mix(pure.redF()), mix(pure.greenF()), mix(pure.blueF())};
}

void ColorWheel::SetColor(const QColor& color) {
    // Qt reports a negative hue for greys; storing it would turn the triangle to a meaningless
    // angle.
    if (color.hsvHueF() >= 0)
        hue = color.hsvHueF();
    hueShare = color.valueF() * color.hsvSaturationF();
    whiteShare = color.valueF() - hueShare;
    Invalidate();
}

// Turns count clockwise from the top: 0 lies straight above the centre and 0.25 to its right,
// since y grows downwards.
QPointF ColorWheel::PointAt(double turns, double shareOfRadius) const {
    const QPointF direction(std::sin(turns * FullTurn), -std::cos(turns * FullTurn));
    return boundingRect().center() + direction * Radius() * shareOfRadius;
}

QPointF ColorWheel::RingPoint(double ofHue) const {
    return PointAt(ofHue, RingMiddle);
}

// The whole triangle turns with the hue. `PickShade` and the painting rely on this order: pure
// hue, white, black.
std::array<QPointF, 3> ColorWheel::Corners() const {
    return {PointAt(hue, TriangleReach), PointAt(hue + 1.0 / 3, TriangleReach), PointAt(hue + 2.0 / 3, TriangleReach)};
}

void ColorWheel::Grab(QPointF position) {
    // Decided once per press, so a drag that began on the ring goes on turning the hue even when
    // the pointer crosses the triangle, and the other way round.
    dragsRing = QLineF(boundingRect().center(), position).length() > Radius() * (RingMiddle - RingWidth / 2);
    DragTo(position);
}

void ColorWheel::DragTo(QPointF position) {
    const QPointF offset = position - boundingRect().center();
    // The inverse of `PointAt`. To the left of the centre `atan2` gives -0.25 turns; adding 1 and
    // taking the remainder makes that 0.75 and keeps the hue below 1.
    if (dragsRing)
        hue = std::fmod(std::atan2(offset.x(), -offset.y()) / FullTurn + 1, 1);
    else
        PickShade(position);
    Invalidate();
    emit ValueChanged(Color());
}

// Each corner's share is the area of the triangle between the pointer and the opposite edge,
// divided by the whole area. The three add up to 1, and one is negative when the pointer is beyond
// the edge opposite its corner.
void ColorWheel::PickShade(QPointF position) {
    const std::array corners = Corners();
    const double area = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    std::array<double, 3> shares{};
    for (size_t corner = 0; corner < 3; ++corner)
        shares[corner] = Cross(corners[(corner + 1) % 3] - position, corners[(corner + 2) % 3] - position) / area;

    // A finger that has left the triangle slides along the edge that it is beyond.
    if (const size_t opposite = std::ranges::min_element(shares) - shares.begin(); shares[opposite] < 0) {
        const size_t from = (opposite + 1) % 3;
        const size_t to = (opposite + 2) % 3;
        // Beyond the edge between white and black, the hue's share becomes 0. A nearest point a
        // quarter of the way from white to black then leaves 0.75 of white, a grey of 191.
        shares[opposite] = 0;
        shares[to] = AlongEdge(corners[from], corners[to], position);
        shares[from] = 1 - shares[to];
    }
    hueShare = shares[0];
    whiteShare = shares[1];
}

void ColorWheel::geometryChange(const QRectF& now, const QRectF& before) {
    UiRaster::geometryChange(now, before);
    pressArea->setSize(now.size());
    Invalidate();
}

UiRaster::Raster ColorWheel::Paint(double pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image = Canvas(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    PaintTriangle(painter);
    PaintRing(painter);

    // The markers are painted last, so that they lie over both the ring and the triangle.
    const auto [pure, white, black] = Corners();
    const QPointF shade = black + (pure - black) * hueShare + (white - black) * whiteShare;
    PaintMarker(painter, RingPoint(hue), Radius() * MarkerRadius, PureHue(hue));
    PaintMarker(painter, shade, Radius() * MarkerRadius, Color());
    // The painter lets go of the image before it is copied into the result.
    painter.end();
    // The size was rounded to whole pixels, so the rectangle is worked out from those: 100.3 units
    // at 2 pixels each become 201 pixels, which cover 100.5 units.
    return {image, QRectF({}, QSizeF(pixels) / pixelsPerUnit)};
}

void ColorWheel::PaintRing(QPainter& painter) const {
    // Qt's conical gradient runs anticlockwise, here from the top, so the stops are mirrored to
    // make the hues run clockwise as in `PointAt`. Red stands at both ends, which closes the seam.
    QConicalGradient hues(boundingRect().center(), 90);
    for (int sixth = 0; sixth <= 6; ++sixth)
        hues.setColorAt(1 - sixth / 6.0, PureHue(sixth % 6 / 6.0));
    painter.setPen(QPen(hues, Radius() * RingWidth));
    painter.drawEllipse(boundingRect().center(), Radius() * RingMiddle, Radius() * RingMiddle);
}

void ColorWheel::PaintTriangle(QPainter& painter) const {
    const auto [pure, white, black] = Corners();
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({pure, white, black, pure}));

    // Each corner's light fades to nothing at the opposite edge, and the lights add up.
    const auto shine = [&](const QColor& color, QPointF corner, QPointF oppositeMiddle) {
        QLinearGradient light(corner, oppositeMiddle);
        light.setStops({{0, color}, {1, Qt::black}});
        painter.fillPath(triangle, light);
    };
    shine(PureHue(hue), pure, (white + black) / 2);
    // Adding the white light to the hue's light gives the same mix as `Color`. In the middle of a
    // red triangle each share is a third: red is 85 + 85 = 170, green and blue are 85.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    shine(Qt::white, white, (pure + black) / 2);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.strokePath(triangle, QPen(QColor(128, 128, 128), 1.5));
}
