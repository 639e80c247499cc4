#pragma once

#include <QPointer>

#include "platform/scene/Component.h"
#include "platform/ui/UiItem.h"

/// The short notice over a cell whose column is not the active player's, or over a press that must wait.
class ProhibitedPanel : public Component, public Singleton<ProhibitedPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, bubble)

public:
    using Component::Component;

    /// Says with a sound and the notice over what was pressed that it is not allowed just now.
    static void Refuse(QQuickItem* pressed);

    void ShowOver(QQuickItem* cell);
    bool IsShownOver(const QQuickItem* cell) const { return hiding.IsRunning() && refused == cell; }

private:
    QPointer<QQuickItem> refused;
    Task hiding;
};
