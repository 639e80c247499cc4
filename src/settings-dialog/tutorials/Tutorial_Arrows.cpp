/*
 * Shows arrows by taking the panel's child images in order, one for each ShowArrow call, and
 * animates them in Update. PointAt and ShowSwipe turn an item's area into a centre and a unit
 * direction, from which ShowArrow stores a resting place and a swing. HideArrows empties the list,
 * so that the same images serve again.
 */
#include "settings-dialog/tutorials/Tutorial_Arrows.h"

#include <QtMath>
#include <algorithm>

#include "look/Tools.h"
#include "platform/ui/UiItem.h"
#include "settings-dialog/tutorials/Motion.h"

namespace {

constexpr double FadeSeconds = 0.5;
constexpr double LegSeconds = 0.8;
constexpr double Travel = 20;
constexpr double Distance = 44;  // from the element's edge to the middle of an arrow at rest
constexpr double SwipeSpread = 90;

QPointF TowardsStrip() {
    return Tools::IsInLandscapeMode() ? QPointF(1, 0) : QPointF(0, 1);
}

QPointF Beside(const QRectF& area) {
    const double depth = Tools::IsInLandscapeMode() ? area.width() : area.height();
    return area.center() - TowardsStrip() * (depth / 2 + Distance);
}

}  // namespace

void Tutorial_Arrows::PointAt(const QQuickItem* button) {
    ShowArrow(Beside(AreaIn(arrowsPanel, button)), TowardsStrip(), true);
}

void Tutorial_Arrows::ShowSwipe(const QQuickItem* area) {
    // Swapping the coordinates turns the way to the strip by a right angle: (1, 0) in landscape
    // becomes (0, 1), so the arrows lie 90 above and below the middle.
    const QPointF along = TowardsStrip().transposed();
    for (const QPointF direction : {along, -along})
        ShowArrow(Beside(AreaIn(arrowsPanel, area)) + direction * SwipeSpread, direction, false);
}

// The count already shown picks the image, so the panel needs a child for each arrow shown at
// once. Direction (1, 0) gives atan2(-1, 0), or -90 degrees, which turns the downward drawing to
// the right.
void Tutorial_Arrows::ShowArrow(QPointF centre, QPointF direction, bool move) {
    QQuickItem* image = arrowsPanel->childItems().at(std::ssize(shown));
    // The drawing points down.
    image->setRotation(qRadiansToDegrees(std::atan2(-direction.x(), direction.y())));
    image->setVisible(true);
    // A position is the image's top left corner, hence the subtraction. The swing runs against the
    // direction, so the arrow backs away by up to 20 and returns.
    shown.push_back({image, centre - image->boundingRect().center(), move ? -direction * Travel : QPointF()});
    shownAt = Scene::Current().Time();
    Update();
}

void Tutorial_Arrows::HideArrows() {
    for (const Arrow& arrow : std::exchange(shown, {}))
        arrow.image->setVisible(false);
}

void Tutorial_Arrows::Update() {
    const double age = Scene::Current().Time() - shownAt;
    for (const auto& [image, rest, swing] : shown) {
        image->setOpacity(std::min(1.0, age / FadeSeconds));
        // The lower bound of 0 holds the arrow at rest until the fade is over.
        image->setPosition(rest + swing * Motion::ThereAndBack(std::max(0.0, age - FadeSeconds), LegSeconds));
    }
}
