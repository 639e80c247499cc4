/*
 * Places and colours a frame anew on each Update, from times on the scene's clock. OpenHighlighter
 * starts a fade at a fixed rectangle, while MorpHighlighter makes the frame's present rectangle
 * the origin of a glide to an element.
 */
#include "settings-dialog/tutorials/Tutorial_Highlighter.h"

#include <QEasingCurve>
#include <algorithm>

#include "platform/ui/UiItem.h"
#include "settings-dialog/tutorials/Motion.h"

namespace {

constexpr double MoveTime = 0.5;
constexpr double FadeTime = 2;
constexpr double Paleness = 0.3;  // green and blue at the far end of the pulse
constexpr double Gap = 8;         // from the element to the frame's outer edge

// QEasingCurve bounds the progress to 0..1, so a time long past the end still gives 1 and the
// frame stays on its target.
double EaseOut(double progress) {
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress);
}

}  // namespace

void Tutorial_Highlighter::OpenHighlighter(QSizeF size) {
    origin = QRectF({}, size);
    origin.moveCenter(frame->parentItem()->boundingRect().center());
    target = nullptr;
    openedAt = Scene::Current().Time();
    pulsesFrom = openedAt + FadeTime;
    frame->setVisible(true);
    Update();
}

void Tutorial_Highlighter::MorpHighlighter(QQuickItem* element, double padding) {
    if (element->width() <= 0)
        return;
    // Starting from where the frame is now lets a new move take over in the middle of an earlier
    // one without a jump.
    origin = {frame->position(), frame->size()};
    target = element;
    targetPadding = padding;
    movedAt = Scene::Current().Time();
    // A fade under way ends with the move at the latest: opened and moved at once, it takes 0.5
    // seconds instead of 2. A pulse that has already begun keeps its rhythm, since the earlier
    // time wins.
    pulsesFrom = std::min(pulsesFrom, movedAt + MoveTime);
}

void Tutorial_Highlighter::Update() {
    if (!IsShown())
        return;
    Motion::Put(frame, Area());
    color = ColorAt(Scene::Current().Time());
    emit ColorChanged();
}

QRectF Tutorial_Highlighter::Area() const {
    // The QPointer also becomes null when the element is destroyed, and the frame then falls back
    // to the origin.
    if (!target)
        return origin;
    const QQuickItem* screen = frame->parentItem();
    // Padding widens the frame sideways alone, half on each side: 20 gives 8 + 10 = 18 left and
    // right, and 8 above and below.
    const double sides = Gap + targetPadding / 2;
    const QRectF around = (AreaIn(screen, target) + QMarginsF(sides, Gap, sides, Gap)) & screen->boundingRect();
    return Motion::Between(origin, around, EaseOut((Scene::Current().Time() - movedAt) / MoveTime));
}

QColor Tutorial_Highlighter::ColorAt(double time) const {
    if (time < pulsesFrom)
        return QColor::fromRgbF(1, 0, 0, float(EaseOut((time - openedAt) / (pulsesFrom - openedAt))));
    // The swing starts at 0, which is the pure red that the fade ends on, so the pulse sets in
    // without a step.
    const auto pale = float(Paleness * Motion::ThereAndBack(time - pulsesFrom, FadeTime));
    return QColor::fromRgbF(1, pale, pale);
}
