#pragma once

#include <QString>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"
#include "storage/statistics/ResultListItem.h"

/// One row of a high-score table. Its texts are ready made, so that joined devices show just what the host does.
struct HighscoreItem {
    QString PlayerName;
    QString Games;  // games and wins
    QString Wins;
    QString Score;  // high score and average
    bool NewPersonalHighScore = false;
    bool NewAllTimeHighScore = false;

    /// The rows of the players of the game that has just been recorded.
    static std::vector<HighscoreItem> OfGame(const std::vector<ResultListItem>& results);
    /// The rows of everyone who has played that game type, none of them marked as new.
    static std::vector<HighscoreItem> OfGameType(eGameType type);

    static constexpr auto Stream = nrbf::Class(
        "GameController_Highscore_Panel+HighscoreItem", nrbf::Member("PlayerName", &HighscoreItem::PlayerName),
        nrbf::Member("Games", &HighscoreItem::Games), nrbf::Member("Wins", &HighscoreItem::Wins),
        nrbf::Member("Score", &HighscoreItem::Score),
        nrbf::Member("NewPersonalHighScore", &HighscoreItem::NewPersonalHighScore),
        nrbf::Member("NewAllTimeHighScore", &HighscoreItem::NewAllTimeHighScore));
};
