#pragma once

#include <QPointer>

#include "platform/scene/Component.h"
#include "platform/ui/UiItem.h"
#include "platform/ui/UiText.h"

/// The short notice over a cell whose column is not the active player's, or over a press that must wait.
class ProhibitedPanel : public Component, public Singleton<ProhibitedPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, bubble)
    SCREEN_OBJECT(UiText, message)

public:
    using Component::Component;

    /// Why a press is refused, as the term of what the notice says.
    static constexpr const char* NotYourTurn = "Prohibited_NotYourTurn";
    /// Until the host's game is on the screen, the game shown is the device's own, which has been put away.
    static constexpr const char* Joining = "Prohibited_Joining";

    /// Says with a sound and the notice over what was pressed that it is not allowed just now, and why.
    static void Refuse(QQuickItem* pressed, const char* why = NotYourTurn);

    void ShowOver(QQuickItem* cell, const char* why = NotYourTurn);
    bool IsShownOver(const QQuickItem* cell) const { return hiding.IsRunning() && refused == cell; }

private:
    QPointer<QQuickItem> refused;
    Task hiding;
};
