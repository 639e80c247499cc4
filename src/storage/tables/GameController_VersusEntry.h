/*
 * Declares a head-to-head row with three text columns, where the two public methods prepare the
 * strings for a header or a pair and hand them to the shared private Show.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "storage/statistics/VersusItem.h"

/// One row of a head-to-head table on screen, the header included.
class GameController_VersusEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiImage, row)
    SCREEN_OBJECT(UiText, namesText)
    SCREEN_OBJECT(UiText, winsText)
    SCREEN_OBJECT(UiText, tiesText)

public:
    using Component::Component;

    void PopulateHeader();
    void PopulateData(const VersusItem& item);

private:
    void Show(const QString& names, const QString& wins, const QString& ties);
};
