#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "platform/scene/Component.h"

/// The pulsing red frame around what a tutorial is talking about. It keeps to its element when that moves.
class Tutorial_Highlighter : public Component, public Singleton<Tutorial_Highlighter> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, frame)
    Q_PROPERTY(QColor color MEMBER color NOTIFY ColorChanged)

public:
    using Component::Component;
    void Update() override;

    bool IsShown() const { return frame->isVisible(); }
    /// Fades in, at that size in the middle of the screen.
    void OpenHighlighter(QSizeF size);
    /// Moves to `element`, and is `padding` wider than it. An element without width leaves the frame where it is.
    void MorpHighlighter(QQuickItem* element, double padding);
    void Hide() { frame->setVisible(false); }

signals:
    void ColorChanged();

private:
    QRectF Area() const;
    QColor ColorAt(double time) const;

    QColor color = Qt::transparent;
    QRectF origin;
    QPointer<QQuickItem> target;
    double targetPadding = 0;
    // On the scene's clock.
    double openedAt = 0;
    double movedAt = 0;
    double pulsesFrom = 0;
};
