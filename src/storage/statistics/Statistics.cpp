#include "storage/statistics/Statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/files/UnsavedFiles.h"
#include "rules/SaveTopics.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr auto LoadFailure = "VelmorrinV2: Statistics.Load exception: {0}";
constexpr auto WaitingFailure = "VelmorrinV2: Statistics.Waiting exception: {0}";

DataFolder& Files() {
    return Scene::Current().Files();
}

/// A counter from a file may be anywhere in its range, and must not overflow.
void Add(int& counter, int amount) {
    using Range = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, Range::min(), Range::max()));
}

template <class Records>
auto* FindIn(Records& records, const QString& name, eGameType type) {
    const auto found = std::ranges::find_if(
        records, [&](const UserResult& record) { return record.Name == name && record.GameType == type; });
    return found == records.end() ? nullptr : &*found;
}

UserResult& RecordIn(std::vector<UserResult>& records, const QString& name, eGameType type) {
    UserResult* record = FindIn(records, name, type);
    return record ? *record : records.emplace_back(UserResult{.GameType = type, .Name = name});
}

Opponent& OpponentIn(UserResult& record, const QString& name) {
    const auto found = std::ranges::find(record.Opponents, name, &Opponent::Name);
    return found == record.Opponents.end() ? record.Opponents.emplace_back(Opponent{.Name = name}) : *found;
}

int BestScoreIn(const std::vector<UserResult>& records, eGameType type) {
    int best = 0;
    for (const UserResult& record : records) {
        if (record.GameType == type)
            best = std::max(best, record.HighScore);
    }
    return best;
}

void CountGame(UserResult& record, int score, bool won) {
    Add(record.Games, 1);
    Add(record.Wins, won ? 1 : 0);
    Add(record.ScoreSumGames, 1);
    Add(record.ScoreSum, score);
    if (score > record.HighScore) {
        record.HighScore = score;
        record.HighScoreDate = Scene::Current().Now();
    }
}

/// Only a leader wins or ties head to head: second place does not beat third.
void CountMeeting(UserResult& record, const ResultListItem& own, const ResultListItem& other) {
    Opponent& opponent = OpponentIn(record, other.Name);
    Add(opponent.Games, 1);
    if (own.IsLeader && other.Score < own.Score)
        Add(opponent.Wins, 1);
    else if (own.IsLeader && other.Score == own.Score)
        Add(opponent.Ties, 1);
}

void Count(std::vector<UserResult>& records, const std::vector<ResultListItem>& game, eGameType type) {
    const bool hasLoser = !std::ranges::all_of(game, &ResultListItem::IsLeader);
    for (const ResultListItem& item : game) {
        UserResult& record = RecordIn(records, item.Name, type);
        CountGame(record, item.Score, item.IsLeader && hasLoser);
        for (const ResultListItem& other : game) {
            if (&other != &item)
                CountMeeting(record, item, other);
        }
    }
}

/// Adds games that were counted apart, so that the records end as if each game had been counted into them in turn.
void Merge(std::vector<UserResult>& records, const std::vector<UserResult>& games) {
    for (const UserResult& counted : games) {
        UserResult& record = RecordIn(records, counted.Name, counted.GameType);
        Add(record.Games, counted.Games);
        Add(record.Wins, counted.Wins);
        Add(record.ScoreSum, counted.ScoreSum);
        Add(record.ScoreSumGames, counted.ScoreSumGames);
        if (counted.HighScore > record.HighScore) {
            record.HighScore = counted.HighScore;
            record.HighScoreDate = counted.HighScoreDate;
        }
        for (const Opponent& met : counted.Opponents) {
            Opponent& opponent = OpponentIn(record, met.Name);
            Add(opponent.Games, met.Games);
            Add(opponent.Wins, met.Wins);
            Add(opponent.Ties, met.Ties);
        }
    }
}

/// Records from before averages were kept start theirs from the high score.
void StartMissingAverages(std::vector<UserResult>& records) {
    for (UserResult& record : records) {
        if (record.ScoreSumGames == 0) {
            record.ScoreSum = record.HighScore;
            record.ScoreSumGames = 1;
        }
    }
}

}  // namespace

void Statistics::Start() {
    if (Files().Exists(WaitingFileName))
        Refresh();
}

Statistics* Statistics::Instance() {
    Statistics* store = Singleton<Statistics>::Instance();
    if (store)
        store->Refresh();
    return store;
}

void Statistics::AddResults(const std::vector<ResultListItem>& ListItems) {
    const eGameType type = Yatzy_Settings::Instance()->GameType();
    if (!isLoaded)
        return Wait(ListItems, type);
    PreviousResults = Results;
    Count(Results, ListItems, type);
    Save();
}

void Statistics::ClearStatistics() {
    try {
        // Together, or the waiting games would come back into cleared statistics.
        DataFolder::Step step(Files());
        Files().Delete(FileName);
        Files().Delete(WaitingFileName);
        Files().WhenWritten([] {
            for (const QString& name : {FileName, WaitingFileName})
                UnsavedFiles::Current().Saved(name);
        });
        step.Commit();
    } catch (const FileError&) {
        // The next recorded game overwrites the file, and its save takes the waiting file away.
    }
    Results.clear();
    waiting.clear();
    isLoaded = isWaitingFileTaken = true;
    isWaitingFileMerged = Files().Exists(WaitingFileName);
}

const UserResult* Statistics::Find(const QString& name, eGameType type) const {
    return FindIn(Results, name, type);
}

Statistics::Best Statistics::AllTimeHigh(eGameType type) const {
    Best best{BestScoreIn(Results, type), {}};
    for (const UserResult& record : Results) {
        if (record.GameType == type && record.HighScore == best.Score)
            best.Names << record.Name;
    }
    return best;
}

bool Statistics::IsNewPersonalHigh(const UserResult& record) const {
    const UserResult* before = FindIn(PreviousResults, record.Name, record.GameType);
    return record.HighScore > (before ? before->HighScore : 0);
}

bool Statistics::IsNewAllTimeHigh(const UserResult& record) const {
    return record.HighScore > BestScoreIn(PreviousResults, record.GameType) &&
           record.HighScore == BestScoreIn(Results, record.GameType);
}

void Statistics::Refresh() {
    if (!isLoaded)
        Load();
    else if (!isWaitingFileTaken && MergeWaiting())
        Save();
}

/// A file that merely cannot be opened now may be sound, so it stays and is tried again at the next use. Only one
/// whose bytes do not decode is set aside.
void Statistics::Load() {
    Log::Line("VelmorrinV2: Statistics.Load [{0}]", Files().PathOf(FileName));
    bool isSound = false;
    if (Files().Exists(FileName)) {
        Log::Line("VelmorrinV2: Statistics.Load Statistics file found ");
        QByteArray bytes;
        if (!Guarded(LoadFailure, [&] { bytes = Files().Read(FileName); }))
            return;
        isSound = Guarded(LoadFailure, [&] { Results = nrbf::Read<std::vector<UserResult>>(bytes); });
        if (isSound)
            StartMissingAverages(Results);
        else
            Guarded(LoadFailure, [] { Files().SetAside(FileName); });
    } else {
        Log::Line("VelmorrinV2: Statistics.Load Statistics file not found ");
    }
    isLoaded = true;
    if (MergeWaiting() || !isSound || isWaitingFileMerged)
        Save();
}

void Statistics::SaveIfUnsaved() {
    if (isUnsaved)
        Save();
}

void Statistics::Save() {
    Log::Line("VelmorrinV2: Statistics.Save");
    isUnsaved = true;
    // Until it is written, the file is written again at every change, with all that has been counted by then.
    const auto retry = [] {
        if (Statistics* store = Singleton<Statistics>::Existing(); store && store->isLoaded)
            store->SaveIfUnsaved();
    };
    // The records and the end of the waiting file in one step: no game is counted twice.
    Guarded("VelmorrinV2: Statistics.Save exception: {0}", [this, &retry] {
        DataFolder::Step step(Files());
        // A waiting file that could not be written holds games that the records have taken in by now. It goes with
        // them all the same, so that the step takes along what it was to be written with, as the table that finished
        // its game.
        const bool dropsWaitingFile =
            isWaitingFileMerged || (isWaitingFileTaken && UnsavedFiles::Current().IsFileUnsaved(WaitingFileName));
        UnsavedFiles::Current().Save(
            "VelmorrinV2: Statistics.Save exception: {0}", SaveTopic::Statistics, FileName,
            [&] {
                Files().Store(FileName, Results);
                if (dropsWaitingFile)
                    Files().Delete(WaitingFileName);
            },
            retry);
        Files().WhenWritten([this, dropsWaitingFile] {
            isUnsaved = false;
            isWaitingFileMerged &= !dropsWaitingFile;
        });
        step.Commit();
    });
    Log::Line("VelmorrinV2: Statistics.Save.End");
}

/// Keeps the game for the file, in memory and, so that it outlasts the app, in the waiting file.
void Statistics::Wait(const std::vector<ResultListItem>& game, eGameType type) {
    Count(waiting, game, type);
    StoreWaiting();
}

void Statistics::StoreWaiting() {
    const auto retry = [] {
        Statistics* store = Singleton<Statistics>::Existing();
        if (store && !store->waiting.empty())
            store->StoreWaiting();
        else  // its games have gone into the records, which are saved on their own
            UnsavedFiles::Current().Saved(WaitingFileName);
    };
    if (TakeWaitingFile())
        UnsavedFiles::Current().Save(
            WaitingFailure, SaveTopic::Statistics, WaitingFileName, [this] { Files().Store(WaitingFileName, waiting); },
            retry);
}

/// Whether `waiting` now holds all that the waiting file holds. One whose bytes do not decode is set aside.
bool Statistics::TakeWaitingFile() {
    if (!isWaitingFileTaken && Files().Exists(WaitingFileName))
        isWaitingFileTaken = TakeWaitingGames();
    else
        isWaitingFileTaken = true;
    return isWaitingFileTaken;
}

/// Puts the games of the waiting file before those of this run. False when the file cannot be read now.
bool Statistics::TakeWaitingGames() {
    QByteArray bytes;
    if (!Guarded(WaitingFailure, [&] { bytes = Files().Read(WaitingFileName); }))
        return false;
    std::vector<UserResult> earlier;
    if (Guarded(WaitingFailure, [&] { earlier = nrbf::Read<std::vector<UserResult>>(bytes); })) {
        Merge(earlier, waiting);
        waiting = std::move(earlier);
    } else {
        Guarded(WaitingFailure, [] { Files().SetAside(WaitingFileName); });
    }
    return true;
}

/// Whether any game was waiting. Those of a waiting file that cannot be read now keep waiting in it.
bool Statistics::MergeWaiting() {
    isWaitingFileMerged |= TakeWaitingFile() && Files().Exists(WaitingFileName);
    if (waiting.empty())
        return false;
    Merge(Results, std::exchange(waiting, {}));
    return true;
}
