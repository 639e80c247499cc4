#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiList.h"
#include "storage/statistics/VersusItem.h"

/// A head-to-head table, in the end-of-game popup or the statistics dialog. Fill it after the popup has been styled.
class GameController_WinnersPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiList, rows)

public:
    using VersusItem = ::VersusItem;

    using Component::Component;

    void PopulateData(const std::vector<ResultListItem>& Results) { Show(VersusItem::OfGame(Results)); }
    void PopulateData(eGameType gameType) { Show(VersusItem::OfGameType(gameType)); }
    void PopulateDataFromNetwork(const std::vector<VersusItem>& items);
    void ClosePanel() { rows->Clear(); }

private:
    /// Without a pair there is no header either.
    void Show(const std::vector<VersusItem>& items);
};
