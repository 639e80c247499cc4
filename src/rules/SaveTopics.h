#pragma once

#include <QString>

/// What the data files keep, as the user is told when they cannot be saved.
namespace SaveTopic {

inline const QString Scores = QStringLiteral("Scores");
inline const QString Settings = QStringLiteral("Settings");
inline const QString Statistics = QStringLiteral("Statistics");
inline const QString LoadedGame = QStringLiteral("LoadedGame");

/// The scores and the statistics that count a game that they show finished, which are always written together.
inline bool IsOfTheGame(const QString& topic) {
    return topic == Scores || topic == Statistics;
}

}  // namespace SaveTopic
