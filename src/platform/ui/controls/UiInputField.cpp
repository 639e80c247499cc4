/*
 * Opens a field for typing, takes the text that the editor reports through `type`, and announces
 * the final text once when the typing ends.
 */
#include "platform/ui/controls/UiInputField.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

UiInputField::UiInputField(QQuickItem* parent) : UiPressArea(parent) {
    connect(this, &UiPressArea::Clicked, this, [this] {
        if (editsOnClick)
            BeginEdit();
    });
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        // An item that has already left its window does not report an end.
        if (!isVisible() && window())
            endEdit();
    });
    connect(&Scene::Current().Screen(), &Stage::PointerBegan, this, [this](QPointF position) {
        if (editing && !contains(mapFromScene(position)))
            endEdit();
    });
}

void UiInputField::SetText(const QString& value) {
    if (Change(text, value))
        emit TextChanged();
}

void UiInputField::BeginEdit() {
    if (Change(editing, true))
        emit EditingChanged();
}

void UiInputField::type(const QString& value) {
    if (value == text)
        return;
    SetText(value);
    emit ValueChanged(text);
}

void UiInputField::endEdit() {
    // Several events may end the same typing; only the first one gets past here.
    if (!Change(editing, false))
        return;
    emit EditingChanged();
    emit EditEnded(text);
}
