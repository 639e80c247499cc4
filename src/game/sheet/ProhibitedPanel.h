#pragma once

#include <QPointer>

#include "platform/scene/Component.h"
#include "platform/ui/UiItem.h"

/// The short notice over a cell whose column is not the active player's.
class ProhibitedPanel : public Component, public Singleton<ProhibitedPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, bubble)

public:
    using Component::Component;

    void ShowOver(QQuickItem* cell);
    bool IsShownOver(const QQuickItem* cell) const { return hiding.IsRunning() && refused == cell; }

private:
    QPointer<QQuickItem> refused;
    Task hiding;
};
