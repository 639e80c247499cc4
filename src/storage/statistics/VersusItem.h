#pragma once

#include <QString>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"
#include "storage/statistics/ResultListItem.h"

/// One row of a head-to-head table.
struct VersusItem {
    QString PlayerName;
    int playerWins = 0;
    QString OpponentName;
    int OpponentWins = 0;
    int Ties = 0;

    /// A row for each pair of a game's players: the first against each of the others, then the second, and so on.
    static std::vector<VersusItem> OfGame(const std::vector<ResultListItem>& results);
    /// Two rows for each pair that has met in that game type, one from either side.
    static std::vector<VersusItem> OfGameType(eGameType type);

    static constexpr auto Stream = nrbf::Class(
        "GameController_WinnersPanel+VersusItem", nrbf::Member("PlayerName", &VersusItem::PlayerName),
        nrbf::Member("playerWins", &VersusItem::playerWins), nrbf::Member("OpponentName", &VersusItem::OpponentName),
        nrbf::Member("OpponentWins", &VersusItem::OpponentWins), nrbf::Member("Ties", &VersusItem::Ties));
};
