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
    /// The games that ended while the file could not be read, counted in the file's own form, so that they outlast
    /// the app until the file takes them.
    static inline const QString WaitingFileName = QStringLiteral("yatzystatistics.waiting.dat");

    using Component::Component;
    /// Takes in the games that an earlier run could not record.
    void Start() override;

    /// The scene's store. Its file is read at first use, and again at each use until it could be read.
    static Statistics* Instance();

    /// In the order in which the records were first made.
    std::vector<UserResult> Results;

    /// Whether `Results` holds the file's records. Until then the games that end wait, and nothing replaces the file.
    bool IsRead() const { return isLoaded; }

    /// Records one finished game of the current game type, with the players in column order, and saves.
    void AddResults(const std::vector<ResultListItem>& ListItems);
    void ClearStatistics();
    /// Writes the records again when their last save did not reach the folder.
    void SaveIfUnsaved();

    /// Null when that player has finished no game of that type.
    const UserResult* Find(const QString& name, eGameType type) const;
    Best AllTimeHigh(eGameType type) const;

    /// Whether the last recorded game raised this record's high score.
    bool IsNewPersonalHigh(const UserResult& record) const;
    /// Whether it thereby became the best of its game type.
    bool IsNewAllTimeHigh(const UserResult& record) const;

private:
    void Refresh();
    void Load();
    void Save();
    void Wait(const std::vector<ResultListItem>& game, eGameType type);
    void StoreWaiting();
    bool TakeWaitingFile();
    bool TakeWaitingGames();
    bool MergeWaiting();

    bool isLoaded = false;
    bool isUnsaved = false;  // the last save of `Results` has not reached the folder
    /// The records as they were before the last recorded game.
    std::vector<UserResult> PreviousResults;
    /// The games that are not in `Results` yet, counted as if there had been no others.
    std::vector<UserResult> waiting;
    bool isWaitingFileTaken = false;   // `waiting` holds all that its file holds, so writing it loses nothing
    bool isWaitingFileMerged = false;  // the file's games are in `Results`, and it goes once they are saved
};
