#pragma once

#include "platform/ui/UiItem.h"

/// A window on content that may be taller than it. The design does the scrolling; this is what code may ask of it.
class UiScrollView : public UiItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double contentHeight MEMBER contentHeight)
    Q_PROPERTY(double offset MEMBER offset NOTIFY Scrolled)

public:
    using UiItem::UiItem;

    /// 1 at the top, 0 at the bottom.
    double Value() const { return Range() > 0 ? 1 - offset / Range() : 1; }
    void SetValue(double value);
    /// Scrolls just far enough to show `item`.
    void Reveal(const QQuickItem* item);

signals:
    void Scrolled();
    void scrollRequested(double offset);

private:
    double Range() const { return std::max(0.0, contentHeight - height()); }

    double contentHeight = 0;
    double offset = 0;
};
