#pragma once

#include <functional>

#include "platform/ui/UiPressArea.h"

/// Lies over the whole screen during a tutorial, and takes every press that the stage has no use for.
class Tutorial_Shield : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT

public:
    using UiPressArea::UiPressArea;

    bool contains(const QPointF& point) const override { return !letsThrough || !letsThrough(point); }

    std::function<bool(QPointF)> letsThrough;
};
