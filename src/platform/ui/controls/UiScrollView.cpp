/*
 * Turns requests for a position into offsets, which it sends out through `scrollRequested`.
 */
#include "platform/ui/controls/UiScrollView.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

void UiScrollView::SetValue(double value) {
    if (value < 1)
        Scene::Current().Screen().SettleLayouts();
    emit scrollRequested((1 - value) * Range());
}

void UiScrollView::Reveal(const QQuickItem* item) {
    Scene::Current().Screen().SettleLayouts();
    const QRectF area = AreaIn(this, item);
    // In a view 100 high, an item from 120 to 150 gives 50, and one starting at -30 gives -30. An
    // item taller than the view is aligned by its top.
    const double shift = std::min(area.top(), std::max(0.0, area.bottom() - height()));
    emit scrollRequested(std::clamp(offset + shift, 0.0, Range()));
}
