#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/files/DataFolder.h"
#include "platform/text/Log.h"

/// The data files whose last write failed. What they keep is grouped by topic, so that the user hears once that a
/// topic cannot be saved, however often its files are tried, and hears it again only after they were all saved since.
class UnsavedFiles {
public:
    /// A topic that has just begun to fail.
    struct News {
        QString topic;
        FileError::eCause cause;
        /// The system's words, for a cause that has no name of its own.
        QString reason;
    };

    UnsavedFiles();
    ~UnsavedFiles();
    UnsavedFiles(const UnsavedFiles&) = delete;
    UnsavedFiles& operator=(const UnsavedFiles&) = delete;

    static UnsavedFiles& Current();

    /// While one lives, the files whose write fails make one set, with every set that one of them was in already:
    /// what belongs together, such as the table of the settings dialog and the settings, is written again whole, in
    /// one step, or not at all. Ones inside another are part of it.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        int outer;
    };

    /// Runs `save` as `Guarded` does, and notes whether the file was written. `retry` writes the file again; without
    /// one, its owner does so at its next save. Inside a step of the folder, the file is written, or fails, with the
    /// step: false then means only that `save` itself failed. A file of a set takes the rest of the set along, in a
    /// step of its own or in the one that it is written in (see `TakeSetsAlong`).
    template <class Work>
    bool Save(std::string_view pattern, const QString& topic, const QString& name, Work&& save,
              std::function<void()> retry = {}) {
        try {
            if (NeedsAStep(name))
                SaveInAStep(save);
            else
                save();
        } catch (const std::exception& error) {
            Log::Error(pattern, error.what());
            Failed(topic, name, error, std::move(retry));
            return false;
        }
        AwaitWrite(topic, name, std::move(retry));
        return true;
    }

    void Failed(const QString& topic, const QString& name, const std::exception& error,
                std::function<void()> retry = {});
    /// Also when the file no longer needs to be written.
    void Saved(const QString& name);

    bool IsUnsaved(const QString& topic) const;
    /// Whether the file's last write failed, and it has not been written since.
    bool IsFileUnsaved(const QString& name) const { return files.contains(name); }
    /// Writes again the files that have a retry, of the topics that `isOfTopic` takes, or of all. A file of a set
    /// goes with the whole set, which is written when `isOfTopic` takes any of its files.
    void Retry(const std::function<bool(const QString& topic)>& isOfTopic = {});
    /// Writes again the files that have a retry, but for those of these topics and those of a set with one of them.
    void RetryApartFrom(const QStringList& topics);
    /// The topics that have begun to fail since the last call, each once.
    std::vector<News> TakeNews();

private:
    struct Unsaved {
        QString topic;
        std::function<void()> retry;
        int set = 0;  // none
    };

    /// Runs the retries of each set, and of each file of none, that `isTaken` takes by its topics.
    void RetrySets(const std::function<bool(const QStringList& topics)>& isTaken);

    /// Whether the file is of a set and is written outside a step, which then has to be opened for it.
    bool NeedsAStep(const QString& name) const;
    /// Runs `save` in a step, which takes the rest of the set along.
    void SaveInAStep(const std::function<void()>& save);
    /// In one step, the retries of the set's files. Throws when the step fails.
    void WriteSet(int set);
    /// As the outermost step of the folder is about to be committed: the retries of the files that it does not write of
    /// each set that it writes a file of. Every step that writes a file of a set thus writes the whole set, and what a
    /// step writes itself stands: a step that replaces files, as a load does, writes each of them.
    void TakeSetsAlong();
    /// Notes the file as saved once it has reached the folder, or as unsaved when its step fails.
    void AwaitWrite(const QString& topic, const QString& name, std::function<void()> retry);

    DataFolder& folder;
    std::map<QString, Unsaved> files;
    std::vector<News> news;
    int lastSet = 0;
    int openSet = 0;  // that of the outermost `Together`, if any
    /// While retries run, the saves and retries that they make are part of them.
    bool isRetrying = false;
};
