#include "storage/statistics/Statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr auto LoadFailure = "VelmorrinV2: Statistics.Load exception: {0}";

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
    auto opponent = std::ranges::find(record.Opponents, other.Name, &Opponent::Name);
    if (opponent == record.Opponents.end())
        opponent = record.Opponents.insert(opponent, {.Name = other.Name});
    Add(opponent->Games, 1);
    if (own.IsLeader && other.Score < own.Score)
        Add(opponent->Wins, 1);
    else if (own.IsLeader && other.Score == own.Score)
        Add(opponent->Ties, 1);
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

Statistics* Statistics::Instance() {
    Statistics* store = Singleton<Statistics>::Instance();
    if (store && !store->isLoaded)
        store->Load();
    return store;
}

void Statistics::AddResults(const std::vector<ResultListItem>& ListItems) {
    if (!isLoaded)
        Load();
    if (!isLoaded)
        SetFileAside();
    PreviousResults = Results;

    const eGameType type = Yatzy_Settings::Instance()->GameType();
    const bool hasLoser = !std::ranges::all_of(ListItems, &ResultListItem::IsLeader);
    for (const ResultListItem& item : ListItems) {
        UserResult& record = RecordOf(item.Name, type);
        CountGame(record, item.Score, item.IsLeader && hasLoser);
        for (const ResultListItem& other : ListItems) {
            if (&other != &item)
                CountMeeting(record, item, other);
        }
    }
    Save();
}

void Statistics::ClearStatistics() {
    try {
        Files().Delete(FileName);
    } catch (const FileError&) {
        // The next recorded game overwrites the file.
    }
    Results.clear();
    isLoaded = true;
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

/// A file that merely cannot be opened now may be sound, so it stays and is tried again at the next use.
void Statistics::Load() {
    Log::Line("VelmorrinV2: Statistics.Load [{0}]", Files().PathOf(FileName));
    if (!Files().Exists(FileName)) {
        Log::Line("VelmorrinV2: Statistics.Load Statistics file not found ");
        isLoaded = true;
        Save();
        return;
    }
    Log::Line("VelmorrinV2: Statistics.Load Statistics file found ");
    QByteArray bytes;
    if (!Guarded(LoadFailure, [&] { bytes = Files().Read(FileName); }))
        return;
    isLoaded = true;
    if (Guarded(LoadFailure, [&] { Results = nrbf::Read<std::vector<UserResult>>(bytes); })) {
        StartMissingAverages(Results);
        return;
    }
    SetFileAside();
    Save();
}

void Statistics::Save() const {
    Log::Line("VelmorrinV2: Statistics.Save");
    Guarded("VelmorrinV2: Statistics.Save exception: {0}", [this] { Files().Store(FileName, Results); });
    Log::Line("VelmorrinV2: Statistics.Save.End");
}

void Statistics::SetFileAside() {
    isLoaded = true;
    Guarded(LoadFailure, [] { Files().SetAside(FileName); });
}

UserResult& Statistics::RecordOf(const QString& name, eGameType type) {
    UserResult* record = FindIn(Results, name, type);
    return record ? *record : Results.emplace_back(UserResult{.GameType = type, .Name = name});
}
