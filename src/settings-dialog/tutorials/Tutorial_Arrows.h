#pragma once

#include <QQuickItem>
#include <vector>

#include "platform/scene/Component.h"

/// The dice tutorial's arrows: they bob beside a button of the strip, or lie still along the way of a swipe.
class Tutorial_Arrows : public Component, public Singleton<Tutorial_Arrows> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, arrowsPanel)

public:
    /// How far from the strip an arrow reaches.
    static constexpr double Reach = 100;

    using Component::Component;
    void Update() override;

    /// From the sheet's side: from the left in landscape, from above in portrait.
    void PointAt(const QQuickItem* button);
    /// Two arrows beside `area`, which point both ways along it.
    void ShowSwipe(const QQuickItem* area);
    void HideArrows();

private:
    struct Arrow {
        QQuickItem* image;
        QPointF rest;
        QPointF swing;
    };

    void ShowArrow(QPointF centre, QPointF direction, bool move);

    std::vector<Arrow> shown;
    double shownAt = 0;
};
