/*
 * Turns mouse and touch events into one stream of press signals. Follow takes the first point that
 * goes down and ignores others until point is empty again, which Release and Cancel see to. Once
 * Leave has cleared pressed, coming back inside does not set it, so that press can no longer
 * click.
 */
#include "platform/ui/UiPressArea.h"

UiPressArea::UiPressArea(QQuickItem* parent) : UiItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    connect(this, &QQuickItem::visibleChanged, this, &UiPressArea::Cancel);
}

void UiPressArea::SetInteractable(bool value) {
    if (!Change(interactable, value))
        return;
    Cancel();
    emit InteractableChanged();
}

void UiPressArea::SetKeepsDrag(bool keeps) {
    setKeepMouseGrab(keeps);
    setKeepTouchGrab(keeps);
}

void UiPressArea::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        Cancel();
    else
        Follow(*event);
}

void UiPressArea::Follow(QPointerEvent& event) {
    event.accept();
    for (const QEventPoint& touch : event.points()) {
        const QPointF position = mapFromScene(touch.scenePosition());
        if (touch.state() == QEventPoint::Pressed && interactable && !point) {
            point = touch.id();
            SetPressed(true);
            emit PointerDown(position);
        } else if (point == touch.id() && touch.state() == QEventPoint::Released) {
            Release(position);
        } else if (point == touch.id()) {
            Move(position);
        }
    }
}

void UiPressArea::Move(QPointF position) {
    if (!contains(position))
        Leave();
    emit PointerMoved(position);
}

void UiPressArea::Release(QPointF position) {
    if (!contains(position))
        Leave();
    const bool isClick = pressed;
    // Cleared before the signals go out, so a handler that hides or disables this item finds no
    // press to cancel.
    point.reset();
    SetPressed(false);
    emit PointerUp(position);
    if (!isClick)
        return;
    emit Clicked(position);
    emit tapped();
}

void UiPressArea::Cancel() {
    // Emptying point first makes a repeated call do nothing, such as an ungrab that follows an
    // ordinary release.
    if (!std::exchange(point, std::nullopt))
        return;
    Leave();
    emit PointerCancelled();
}

void UiPressArea::Leave() {
    if (!pressed)
        return;
    SetPressed(false);
    emit PointerExit();
}

void UiPressArea::SetPressed(bool value) {
    if (Change(pressed, value))
        emit PressedChanged();
}
