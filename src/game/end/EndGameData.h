#pragma once

#include <QString>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "storage/statistics/HighscoreItem.h"
#include "storage/statistics/ResultListItem.h"
#include "storage/statistics/VersusItem.h"

/// All that the end-of-game popup shows. The host sends it to the joined devices, which keep no statistics of the game.
struct EndGameData {
    std::vector<ResultListItem> ResultItems;
    std::vector<VersusItem> VersusItems;
    std::vector<HighscoreItem> HighscoreItems;
    QString AllTimeHighText;

    /// The record of the game that the statistics have just been given.
    static EndGameData OfGame(const std::vector<ResultListItem>& results);

    static constexpr auto Stream = nrbf::Class("GameController_EndGameModalPanel+EndGameData",
                                               nrbf::Member("ResultItems", &EndGameData::ResultItems),
                                               nrbf::Member("VersusItems", &EndGameData::VersusItems),
                                               nrbf::Member("HighscoreItems", &EndGameData::HighscoreItems),
                                               nrbf::Member("AllTimeHighText", &EndGameData::AllTimeHighText));
};
