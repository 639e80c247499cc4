#pragma once

#include <optional>

#include "platform/ui/UiItem.h"

/// An area that follows one press at a time, by finger or by mouse. Positions are in the item's own units.
/// One that is not interactable still keeps presses from what lies beneath it.
class UiPressArea : public UiItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY InteractableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY PressedChanged)
    Q_PROPERTY(bool keepsDrag READ keepMouseGrab WRITE SetKeepsDrag)

public:
    explicit UiPressArea(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether a press is down and has stayed inside.
    bool IsPressed() const { return pressed; }
    /// Keeps a scroll view around this item from taking a drag over.
    void SetKeepsDrag(bool keeps);

signals:
    void PointerDown(QPointF position);
    void PointerMoved(QPointF position);
    /// The press has left the area, or was taken away. At most once per press.
    void PointerExit();
    /// The press has ended, wherever it is by now.
    void PointerUp(QPointF position);
    /// The press was taken away, and no `PointerUp` will follow.
    void PointerCancelled();
    /// The press has ended without ever leaving the area.
    void Clicked(QPointF position);
    /// The same, for a design that reacts by itself: QML can only handle signals that begin in lower case.
    void tapped();

    void InteractableChanged();
    void PressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override;
    void mouseUngrabEvent() override { Cancel(); }
    void touchUngrabEvent() override { Cancel(); }

private:
    void Follow(QPointerEvent& event);
    void Move(QPointF position);
    void Release(QPointF position);
    void Cancel();
    void Leave();
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
    std::optional<int> point;
};
