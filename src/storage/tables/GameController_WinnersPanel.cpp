#include "storage/tables/GameController_WinnersPanel.h"

#include "rules/Limits.h"
#include "storage/tables/GameController_VersusEntry.h"

void GameController_WinnersPanel::PopulateDataFromNetwork(const std::vector<VersusItem>& items) {
    // A host is not trusted to send no more rows than a game has pairs.
    constexpr int mostPairs = Limits::PlayerSlots * (Limits::PlayerSlots - 1) / 2;
    Show({items.begin(), items.begin() + std::min<ptrdiff_t>(std::ssize(items), mostPairs)});
}

void GameController_WinnersPanel::Show(const std::vector<VersusItem>& items) {
    rows->Clear();
    if (!items.empty())
        rows->Add<GameController_VersusEntry>()->PopulateHeader();
    for (const VersusItem& item : items)
        rows->Add<GameController_VersusEntry>()->PopulateData(item);
}
