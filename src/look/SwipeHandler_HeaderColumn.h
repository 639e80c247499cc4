#pragma once

#include <QPointF>

#include "platform/scene/Component.h"

/// Steps through the skins when the user swipes inwards from a header column. Positions are in window pixels.
class SwipeHandler_HeaderColumn : public Component, public Singleton<SwipeHandler_HeaderColumn> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    void Awake() override;
    void Update() override;
    /// The press that is under way has another meaning.
    void IgnoreGesture() { IgnoreSwipe = true; }

private:
    void Begin(QPointF position);
    void End(QPointF endPos);
    bool StartsAtEdge() const;

    QPointF startPos;
    bool IgnoreSwipe = true;
};
