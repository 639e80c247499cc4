#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/GameType.h"

/// A player's record against one other player.
struct Opponent {
    QString Name{};
    int Wins = 0;  // games that the player led, with this opponent behind
    int Ties = 0;  // games in which the two shared the lead
    int Games = 0;

    static constexpr auto Stream =
        nrbf::Class("Opponent", nrbf::Member("Name", &Opponent::Name), nrbf::Member("Wins", &Opponent::Wins),
                    nrbf::Member("Ties", &Opponent::Ties), nrbf::Member("Games", &Opponent::Games));
};

/// All that is known of one player in one game type.
struct UserResult {
    eGameType GameType = eGameType::Yatzy;
    QString Name{};
    int Games = 0;
    int Wins = 0;
    int HighScore = 0;
    QDateTime HighScoreDate{};  // invalid until a game with a positive score
    int ScoreSum = 0;
    int ScoreSumGames = 0;
    std::vector<Opponent> Opponents{};  // in the order first met

    static constexpr auto Stream = nrbf::Class(
        "UserResult", nrbf::Member("GameType", &UserResult::GameType), nrbf::Member("Name", &UserResult::Name),
        nrbf::Member("Games", &UserResult::Games), nrbf::Member("Wins", &UserResult::Wins),
        nrbf::Member("HighScore", &UserResult::HighScore), nrbf::Member("HighScoreDate", &UserResult::HighScoreDate),
        nrbf::Member("ScoreSum", &UserResult::ScoreSum), nrbf::Member("ScoreSumGames", &UserResult::ScoreSumGames),
        nrbf::Member("Opponents", &UserResult::Opponents));
};
