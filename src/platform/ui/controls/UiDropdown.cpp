/*
 * Keeps the options, the chosen position and whether the list is open, and tells the design of
 * changes through signals.
 */
#include "platform/ui/controls/UiDropdown.h"

UiDropdown::UiDropdown(QQuickItem* parent) : UiPressArea(parent) {
    connect(this, &UiPressArea::Clicked, this, [this] { SetOpen(true); });
    // Runs on showing as well as hiding, so the list starts closed.
    connect(this, &QQuickItem::visibleChanged, this, [this] { SetOpen(false); });
}

void UiDropdown::SetOptions(const QStringList& texts) {
    if (Change(options, texts))
        emit StateChanged();
}

void UiDropdown::SetValue(int position) {
    if (Change(value, position))
        emit StateChanged();
}

void UiDropdown::SetOpen(bool isOpen) {
    if (Change(open, isOpen))
        emit OpenChanged();
}

void UiDropdown::choose(int position) {
    // Closed first, so handlers of `ValueChanged` find the list shut.
    SetOpen(false);
    if (position == value)
        return;
    SetValue(position);
    emit ValueChanged(position);
}
