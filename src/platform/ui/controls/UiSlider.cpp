/*
 * Turns presses and drags into a value between `from` and `to`, and reports only those that change
 * it.
 */
#include "platform/ui/controls/UiSlider.h"

#include <algorithm>
#include <cmath>

UiSlider::UiSlider(QQuickItem* parent) : UiPressArea(parent) {
    SetKeepsDrag(true);
    connect(this, &UiPressArea::PointerDown, this, &UiSlider::DragTo);
    connect(this, &UiPressArea::PointerMoved, this, &UiSlider::DragTo);
}

void UiSlider::SetValue(double number) {
    if (Change(value, std::clamp(wholeNumbers ? std::round(number) : number, from, to)))
        emit StateChanged();
}

double UiSlider::Fraction() const {
    return to > from ? std::clamp((value - from) / (to - from), 0.0, 1.0) : 0;
}

void UiSlider::DragTo(QPointF position) {
    const double before = value;
    // With a width of 220 and an inset of 10, x = 60 is a quarter of the track: 2.5 between 0 and
    // 10, rounded to 3 for whole numbers. `SetValue` clamps positions beyond the ends.
    SetValue(std::lerp(from, to, (position.x() - inset) / std::max(1.0, width() - 2 * inset)));
    if (value != before)
        emit ValueChanged(value);
}
