#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/scene/Component.h"
#include "storage/statistics/ResultListItem.h"
#include "storage/statistics/UserResult.h"

/// The record of all finished games: counts, high scores and head-to-head results per player and game type.
class Statistics : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The best score of a game type, and who holds it.
    struct Best {
        int Score = 0;
        QStringList Names;
    };

    static inline const QString FileName = QStringLiteral("yatzystatistics.dat");

    using Component::Component;

    /// The scene's store, whose file is read at first use.
    static Statistics* Instance();

    /// In the order in which the records were first made.
    std::vector<UserResult> Results;

    /// Records one finished game of the current game type, with the players in column order, and saves.
    void AddResults(const std::vector<ResultListItem>& ListItems);
    void ClearStatistics();

    /// Null when that player has finished no game of that type.
    const UserResult* Find(const QString& name, eGameType type) const;
    Best AllTimeHigh(eGameType type) const;

    /// Whether the last recorded game raised this record's high score.
    bool IsNewPersonalHigh(const UserResult& record) const;
    /// Whether it thereby became the best of its game type.
    bool IsNewAllTimeHigh(const UserResult& record) const;

private:
    void Load();
    void Save() const;
    void SetFileAside();
    UserResult& RecordOf(const QString& name, eGameType type);

    bool isLoaded = false;
    /// The records as they were before the last recorded game.
    std::vector<UserResult> PreviousResults;
};
