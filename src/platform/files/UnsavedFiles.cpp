/*
 * Keeps the files whose write failed in a map by name, each with a topic, an optional retry and a
 * set number, and gets them written again. A save ends in `Failed` or `Saved`, at once or when the
 * folder's outermost step is through, and these two keep map and news in line. `RetrySets` runs
 * files of no set singly and gives each set to `WriteSet` for one step. The folder calls
 * `TakeSetsAlong` before a commit, so saving one file of a set brings the others along.
 */
#include "platform/files/UnsavedFiles.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <set>

#include "platform/scene/Scene.h"

namespace {

/// What follows the file's path in a `FileError`, or the whole text of another error.
QString ReasonOf(const std::exception& error) {
    const QString text = QString::fromStdString(error.what());
    // The first "]: " ends the path: "Write [a.dat]: disk full" gives "disk full", and a text
    // without it is kept whole.
    const qsizetype end = text.indexOf("]: ");
    return end < 0 ? text : text.mid(end + 3);
}

}  // namespace

UnsavedFiles::UnsavedFiles() : folder(Scene::Current().Files()) {
    folder.BeforeCommit = [this] { TakeSetsAlong(); };
}

UnsavedFiles::~UnsavedFiles() {
    folder.BeforeCommit = {};
}

UnsavedFiles& UnsavedFiles::Current() {
    return Scene::Current().Static<UnsavedFiles>();
}

UnsavedFiles::Together::Together() : outer(Current().openSet) {
    // Numbers start at 1, since 0 stands for no set. An inner one finds `outer` at, say, 1, takes
    // no new number, and puts the same 1 back when it ends.
    if (!outer)
        Current().openSet = ++Current().lastSet;
}

UnsavedFiles::Together::~Together() {
    Current().openSet = outer;
}

void UnsavedFiles::Failed(const QString& topic, const QString& name, const std::exception& error,
                          std::function<void()> retry) {
    // Asked before the file enters the map below; afterwards the topic would always count as
    // unsaved, and no news would be made.
    if (!IsUnsaved(topic)) {
        const auto* fileError = dynamic_cast<const FileError*>(&error);
        news.push_back({topic, fileError ? fileError->Cause() : FileError::eCause::Other, ReasonOf(error)});
    }
    int set = files.contains(name) ? files[name].set : 0;
    if (openSet) {
        // Sets merge here: when a file of set 2 fails while set 5 is open, all files of set 2 move
        // to 5. Outside a `Together` the file keeps its old number.
        for (auto& [other, file] : files) {
            if (set && file.set == set)
                file.set = openSet;
        }
        set = openSet;
    }
    files[name] = {topic, std::move(retry), set};
}

void UnsavedFiles::Saved(const QString& name) {
    const auto found = files.find(name);
    if (found == files.end())
        return;
    // Copied, because erasing the entry destroys the topic that is still needed below.
    const QString topic = found->second.topic;
    files.erase(found);
    // Made up for before the user heard of it.
    if (!IsUnsaved(topic))
        std::erase_if(news, [&](const News& item) { return item.topic == topic; });
}

bool UnsavedFiles::NeedsAStep(const QString& name) const {
    const auto found = files.find(name);
    // In a step that is already open, the commit of the outermost one completes the set.
    return !folder.HasOpenStep() && found != files.end() && found->second.set;
}

void UnsavedFiles::SaveInAStep(const std::function<void()>& save) {
    DataFolder::Step step(folder);
    save();
    step.Commit();
}

void UnsavedFiles::WriteSet(int set) {
    // Each notes its own outcome here, so they run from a copy.
    std::vector<std::function<void()>> retries;
    for (const auto& [name, file] : files) {
        if (file.set == set && file.retry)
            retries.push_back(file.retry);
    }
    const QScopedValueRollback retrying(isRetrying, true);
    DataFolder::Step step(folder);
    for (const std::function<void()>& retry : retries)
        retry();
    step.Commit();
}

void UnsavedFiles::TakeSetsAlong() {
    const QScopedValueRollback retrying(isRetrying, true);
    // Evaluated afresh each time, as the retries below add to what the step has gathered.
    const auto isWritten = [this](const auto& file) { return folder.IsGathered(file.first); };
    // A retry may write a file of another set, which then comes along as well.
    for (std::set<int> taken;;) {
        // The search starts over after each set, because retries can change the map. `taken` lets
        // each set number through once, which ends the loop even if a retry fails and its file
        // stays in the map.
        const auto written = std::ranges::find_if(files, [&](const auto& file) {
            return file.second.set && !taken.contains(file.second.set) && isWritten(file);
        });
        if (written == files.end())
            return;
        const int set = written->second.set;
        taken.insert(set);
        std::vector<std::function<void()>> retries;
        for (const auto& file : files) {
            if (file.second.set == set && file.second.retry && !isWritten(file))
                retries.push_back(file.second.retry);
        }
        for (const std::function<void()>& retry : retries)
            Guarded("VelmorrinV2: UnsavedFiles.Retry exception: {0}", retry);
    }
}

void UnsavedFiles::AwaitWrite(const QString& topic, const QString& name, std::function<void()> retry) {
    // The names and the retry are held by value, since the outcome may come long after the caller
    // has returned. If the step is forgotten, neither runs and the file's entry stays as it was.
    Scene::Current().Files().WhenWritten(
        [this, name] { Saved(name); },
        [this, topic, name, retry = std::move(retry)](const FileError& error) { Failed(topic, name, error, retry); });
}

bool UnsavedFiles::IsUnsaved(const QString& topic) const {
    return std::ranges::any_of(files, [&](const auto& file) { return file.second.topic == topic; });
}

void UnsavedFiles::Retry(const std::function<bool(const QString& topic)>& isOfTopic) {
    RetrySets([&](const QStringList& topics) { return !isOfTopic || std::ranges::any_of(topics, isOfTopic); });
}

void UnsavedFiles::RetryApartFrom(const QStringList& topics) {
    RetrySets([&](const QStringList& ofSet) {
        return std::ranges::none_of(ofSet, [&](const QString& topic) { return topics.contains(topic); });
    });
}

void UnsavedFiles::RetrySets(const std::function<bool(const QStringList& topics)>& isTaken) {
    if (isRetrying)
        return;
    // A file of no set is one of its own.
    std::map<int, QStringList> topicsOfSets;
    std::vector<std::function<void()>> alone;
    for (const auto& [name, file] : files) {
        // The topic counts even when the file has no retry, so that `RetryApartFrom` passes over a
        // set for any excluded topic in it.
        if (file.set)
            topicsOfSets[file.set] << file.topic;
        else if (file.retry && isTaken({file.topic}))
            alone.push_back(file.retry);
    }
    const QScopedValueRollback retrying(isRetrying, true);
    for (const std::function<void()>& retry : alone)
        retry();
    // Walks a snapshot, so `WriteSet` may change `files` meanwhile.
    for (const auto& [set, topics] : topicsOfSets) {
        if (isTaken(topics))
            Guarded("VelmorrinV2: UnsavedFiles.Retry exception: {0}", [&] { WriteSet(set); });
    }
}

std::vector<UnsavedFiles::News> UnsavedFiles::TakeNews() {
    return std::exchange(news, {});
}
