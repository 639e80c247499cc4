#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/controls/UiList.h"
#include "storage/statistics/HighscoreItem.h"

/// A high-score table, in the end-of-game popup or the statistics dialog. Fill it after the popup has been styled.
class GameController_Highscore_Panel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiList, rows)

public:
    using HighscoreItem = ::HighscoreItem;

    using Component::Component;

    void PopulateData(const std::vector<ResultListItem>& Results) { Show(HighscoreItem::OfGame(Results)); }
    void PopulateData(eGameType gameType) { Show(HighscoreItem::OfGameType(gameType)); }
    void PopulateDataFromNetwork(const std::vector<HighscoreItem>& items);
    void ClosePanel() { rows->Clear(); }

private:
    void Show(const std::vector<HighscoreItem>& items);
};
