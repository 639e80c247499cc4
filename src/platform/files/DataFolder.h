#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/nrbf/Nrbf.h"

/// A file operation that failed; the text names the file and the reason.
class FileError : public std::runtime_error {
public:
    /// The causes that a user can do something about.
    enum class eCause { Other, Full, Denied };

    explicit FileError(const std::string& what, eCause cause = eCause::Other)
        : std::runtime_error(what), cause(cause) {}
    eCause Cause() const { return cause; }

private:
    eCause cause;
};

/// The one place through which data files are read and written, by plain file name. Failures throw `FileError`.
class DataFolder {
public:
    enum class eOperation { Read, Write, Delete, SetAside, List };

    /// A change of several files that reaches the folder whole or not at all. While a step is open, writes and
    /// deletes are gathered, and reads see them. `Commit` of the outermost step brings them to the folder: one
    /// changed file as any write, more through the journal, so that a stop at any moment leaves all of the old files
    /// or all of the new ones. A step inside another is part of it. One that ends uncommitted, as when an error
    /// leaves its scope, is forgotten with all that it gathered.
    class Step {
    public:
        /// With `isFailureTold`, the caller tells the user when the step fails and puts back what it changed in
        /// memory, so those who wait for its files hear only of its success.
        explicit Step(DataFolder& folder, bool isFailureTold = false);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

        /// Throws `FileError` when the step could not be made, and the folder holds what it held before. When a
        /// failure half way cannot be taken back, the journal holds the step, and it counts as made: what is left is
        /// finished before the next write of those files, before the next step that needs a journal of its own, or
        /// at the next start. Until it is, such a step fails, and the journal stays.
        void Commit();

    private:
        DataFolder& folder;
        size_t firstChange;
        size_t firstAction;
        bool isCommitted = false;
        bool isOpen = true;
    };

    /// Whether writes are gathered into a step now.
    bool HasOpenStep() const { return openSteps > 0; }
    /// Whether the open step writes or deletes the file.
    bool IsGathered(const QString& name) const;
    /// Runs in the outermost step as it is about to be committed, so that what it writes is part of the step.
    std::function<void()> BeforeCommit;

    /// Holds, while a step is being made, the whole set of its files, as they are to be.
    static inline const QString JournalName = QStringLiteral("pending.journal");

    explicit DataFolder(QString path);

    /// Whether the name stays inside the folder. No other name exists, and every operation on one fails.
    static bool IsPlainName(const QString& name);

    const QString& Path() const { return path; }
    QString PathOf(const QString& name) const { return path + '/' + name; }

    bool Exists(const QString& name) const;
    QByteArray Read(const QString& name) const;
    /// The names that match a wildcard pattern such as "*.dat", in code-point order.
    QStringList List(const QString& pattern) const;

    /// Replaces the file atomically: whatever happens, it holds the old content or the new.
    void Write(const QString& name, const QByteArray& bytes);
    /// Deleting a file that does not exist is no failure.
    void Delete(const QString& name);
    /// For a file that is no part of the data, such as a page for the browser to show: it is replaced at once, also
    /// while a step is open.
    void WriteApart(const QString& name, const QByteArray& bytes);
    /// Renames an unreadable file to NAME.damaged, or NAME.damaged.2 and so on. Until that has succeeded, the file
    /// is neither overwritten nor deleted.
    void SetAside(const QString& name);

    /// Hands the file's bytes to `decode`, and returns whether it did so without an error. A file that cannot be read
    /// or decoded is set aside, and logged through `errorLine` with the error's text as {0} and the name as {1}.
    /// A missing file gives false and no log line. Never throws.
    bool Decode(const QString& name, const std::function<void(const QByteArray&)>& decode,
                std::string_view errorLine = DefaultErrorLine);

    /// The record that the file holds; none when it is missing, or unreadable as `Decode` tells.
    template <class T>
    std::optional<T> Load(const QString& name, std::string_view errorLine = DefaultErrorLine) {
        std::optional<T> record;
        Decode(
            name, [&](const QByteArray& bytes) { record = nrbf::Read<T>(bytes); }, errorLine);
        return record;
    }

    template <class T>
    void Store(const QString& name, const T& record) {
        Write(name, nrbf::Write(record));
    }

    /// Runs `action` once all that was written until now has reached the folder: at once outside a step, else when
    /// the outermost step has been committed. When that step fails instead, `failed` runs with its error. Nothing runs
    /// for a step that is forgotten.
    void WhenWritten(std::function<void()> action, std::function<void(const FileError&)> failed = {});

    /// Makes the folder whole after a stop: finishes the step of a journal that is there, or sets it aside when it is
    /// damaged, and removes the temporary files that interrupted writes left beside the app's own files. Runs before
    /// anything is read. Never throws.
    void Recover();

    /// Called ahead of each operation, so that a test can make it fail without effect by throwing a `FileError`.
    /// Throwing from the Nth call onwards leaves the folder as a crash at that point would.
    std::function<void(eOperation, const QString& name)> BeforeOperation;

private:
    static constexpr std::string_view DefaultErrorLine = "VelmorrinV2: DataFolder.Load [{1}] exception: {0}";

    /// A file as a step leaves it; no bytes mean no file.
    struct Change {
        QString name;
        std::optional<QByteArray> bytes;
    };

    /// Announces the operation and gives the path it works on.
    QString Begin(eOperation operation, const QString& name) const;
    void RescueIfUnreadable(const QString& name);

    /// Writes or deletes at once. A write is passed over when the file holds the bytes already, unless `isChanged`
    /// says that it does not.
    void Make(const QString& name, const std::optional<QByteArray>& bytes, bool isChanged = false);
    void Gather(const QString& name, std::optional<QByteArray> bytes);
    /// Brings the gathered changes to the folder, and tells those who wait for them how it went.
    void CommitStep();
    void MakeGathered();
    /// The latest change to the file that is not in the folder yet, if any.
    const Change* Planned(const QString& name) const;
    /// What the folder holds of the file; none when it cannot be read.
    std::optional<Change> Current(const QString& name) const;
    /// Puts the files of a step that failed half way back, and removes its journal. Throws `FileError`.
    void TakeBack(const std::vector<Change>& earlier);
    /// Makes what is left of a journalled step, and removes the journal. Throws `FileError`.
    void Finish();
    /// Before a write of that file: throws when a journalled step that touches it cannot be finished.
    void FinishBefore(const QString& name);
    void ReadJournal();
    void RemoveTemporaryFiles();

    QString path;
    QSet<QString> awaitingSetAside;
    int openSteps = 0;
    std::vector<Change> gathered;
    /// What is to run when the outermost step has been made, or has failed.
    struct Outcome {
        std::function<void()> written;
        std::function<void(const FileError&)> failed;
    };
    std::vector<Outcome> whenWritten;
    bool isFailureTold = false;  // by the caller of the outermost step
    /// The changes of a journal that is in the folder, all of which are to be made before a file they touch is.
    std::vector<Change> unfinished;
    bool isJournalUnread = false;
};
