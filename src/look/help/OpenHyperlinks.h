#pragma once

#include "look/help/HelpPages.h"
#include "platform/text/Log.h"
#include "platform/ui/UiPressArea.h"
#include "platform/ui/UiText.h"

/// Lies over the rich text that is its parent, and opens the link that is tapped.
class OpenHyperlinks : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OpenHyperlinks(QQuickItem* parent = nullptr) : UiPressArea(parent) {
        connect(this, &UiPressArea::Clicked, this, &OpenHyperlinks::OnPointerClick);
    }

private:
    void OnPointerClick(QPointF position) {
        auto* text = qobject_cast<UiText*>(parentItem());
        const QString link = text ? text->LinkAt(mapToItem(text, position)) : QString();
        if (!link.isEmpty())
            Guarded("VelmorrinV2: OpenHyperlinks.OnPointerClick exception: {0}", [&] { HelpPages::Follow(link); });
    }
};
