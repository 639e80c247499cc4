#include "platform/files/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/files/SingleFileBackup.h"
#include "platform/text/Log.h"

namespace {

constexpr auto StepFailure = "VelmorrinV2: DataFolder.Step exception: {0}";
constexpr auto RecoverFailure = "VelmorrinV2: DataFolder.Recover exception: {0}";

FileError::eCause CauseOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return FileError::eCause::Full;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::eCause::Denied;
    default: return FileError::eCause::Other;
    }
}

/// Called straight after the failure, while `errno` still tells its cause.
[[noreturn]] void Fail(const QString& action, const QString& path, const QString& reason) {
    const FileError::eCause cause = CauseOf(errno);
    throw FileError(QString("Cannot %1 [%2]: %3").arg(action, path, reason).toStdString(), cause);
}

bool Holds(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

QString FreeDamagedPath(const QString& path) {
    QString candidate = path + ".damaged";
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = path + ".damaged." + QString::number(number);
    return candidate;
}

/// The kinds of file that the app writes. A write that is cut short leaves NAME.XXXXXX beside one of them.
bool IsOwnFileName(const QString& name) {
    static const QRegularExpression own(
        QRegularExpression::anchoredPattern(R"([^/]+\.dat|[^/]+\.vnbackup|help-[a-z]+\.html)"));
    return name == DataFolder::JournalName || own.match(name).hasMatch();
}

/// Whether an atomic write of an own file left this behind: the file's name, a dot and six random letters. Qt draws
/// them from the 52 ASCII letters alone, so a user's copy such as NAME.202406 is no such file.
bool IsTemporaryFile(const QString& name) {
    static const QRegularExpression temporary(QRegularExpression::anchoredPattern(R"((.+)\.[A-Za-z]{6})"));
    const QRegularExpressionMatch match = temporary.match(name);
    return match.hasMatch() && IsOwnFileName(match.captured(1));
}

}  // namespace

DataFolder::Step::Step(DataFolder& folder, bool isFailureTold)
    : folder(folder), firstChange(folder.gathered.size()), firstAction(folder.whenWritten.size()) {
    if (folder.openSteps++ == 0)
        folder.isFailureTold = isFailureTold;
}

DataFolder::Step::~Step() {
    if (isOpen)
        --folder.openSteps;
    if (isCommitted)
        return;
    folder.gathered.resize(firstChange);
    folder.whenWritten.resize(firstAction);
}

void DataFolder::Step::Commit() {
    if (isCommitted)
        return;
    // Before the step closes, so that what the action writes is part of it.
    if (folder.openSteps == 1 && folder.BeforeCommit)
        folder.BeforeCommit();
    isCommitted = true;
    if (folder.openSteps > 1)
        return;
    // What the step's actions write is no longer part of it.
    isOpen = false;
    --folder.openSteps;
    folder.CommitStep();
}

DataFolder::DataFolder(QString path) : path(std::move(path)) {}

bool DataFolder::IsPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

bool DataFolder::Exists(const QString& name) const {
    if (const Change* change = IsPlainName(name) ? Planned(name) : nullptr)
        return change->bytes.has_value();
    return IsPlainName(name) && QFileInfo::exists(PathOf(name));
}

bool DataFolder::IsGathered(const QString& name) const {
    return std::ranges::find(gathered, name, &Change::name) != gathered.end();
}

QByteArray DataFolder::Read(const QString& name) const {
    if (const Change* change = IsPlainName(name) ? Planned(name) : nullptr) {
        if (!change->bytes)
            Fail("read", PathOf(name), "No such file or directory");
        return change->bytes->isNull() ? QByteArray("") : *change->bytes;
    }
    QFile file(Begin(eOperation::Read, name));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        Fail("read", file.fileName(), file.errorString());
    return bytes.isNull() ? QByteArray("") : bytes;  // an empty file is not the null that stands for no file
}

QStringList DataFolder::List(const QString& pattern) const {
    Begin(eOperation::List, pattern);
    const QDir folder(path);
    if (folder.exists() && !folder.isReadable())
        Fail("list", path, "the folder is not readable");
    QStringList names = folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    if (gathered.empty() && unfinished.empty())
        return names;
    const QRegularExpression matching(QRegularExpression::wildcardToRegularExpression(pattern));
    for (const std::vector<Change>* changes : {&unfinished, &gathered}) {
        for (const Change& change : *changes) {
            if (matching.match(change.name).hasMatch() && !names.contains(change.name))
                names << change.name;
        }
    }
    names.removeIf([this](const QString& name) { return !Exists(name); });
    std::ranges::sort(names);
    return names;
}

void DataFolder::Write(const QString& name, const QByteArray& bytes) {
    if (openSteps > 0)
        return Gather(name, bytes);
    FinishBefore(name);
    Make(name, bytes);
}

void DataFolder::Delete(const QString& name) {
    if (openSteps > 0)
        return Gather(name, std::nullopt);
    FinishBefore(name);
    Make(name, std::nullopt);
}

void DataFolder::WriteApart(const QString& name, const QByteArray& bytes) {
    FinishBefore(name);
    Make(name, bytes);
}

void DataFolder::SetAside(const QString& name) {
    awaitingSetAside.insert(name);
    QFile file(Begin(eOperation::SetAside, name));
    if (file.exists() && !file.rename(FreeDamagedPath(file.fileName())))
        Fail("set aside", file.fileName(), file.errorString());
    awaitingSetAside.remove(name);
}

bool DataFolder::Decode(const QString& name, const std::function<void(const QByteArray&)>& decode,
                        std::string_view errorLine) {
    if (!Exists(name))
        return false;
    try {
        decode(Read(name));
        return true;
    } catch (const std::exception& error) {
        Log::Error(errorLine, error.what(), name);
    }
    Guarded("VelmorrinV2: DataFolder.SetAside exception: {0}", [&] { SetAside(name); });
    return false;
}

void DataFolder::WhenWritten(std::function<void()> action, std::function<void(const FileError&)> failed) {
    if (openSteps > 0)
        whenWritten.push_back({std::move(action), std::move(failed)});
    else
        action();
}

void DataFolder::Recover() {
    Guarded(RecoverFailure, [this] {
        if (QFileInfo::exists(PathOf(JournalName)))
            ReadJournal();
    });
    Guarded(StepFailure, [this] { Finish(); });
    Guarded(RecoverFailure, [this] { RemoveTemporaryFiles(); });
}

QString DataFolder::Begin(eOperation operation, const QString& name) const {
    if (!IsPlainName(name))
        Fail("use", name, "not a plain file name");
    if (BeforeOperation)
        BeforeOperation(operation, name);
    return PathOf(name);
}

void DataFolder::RescueIfUnreadable(const QString& name) {
    if (awaitingSetAside.contains(name))
        SetAside(name);
}

void DataFolder::Make(const QString& name, const std::optional<QByteArray>& bytes, bool isChanged) {
    RescueIfUnreadable(name);
    if (!bytes) {
        QFile file(Begin(eOperation::Delete, name));
        if (file.exists() && !file.remove())
            Fail("delete", file.fileName(), file.errorString());
        return;
    }
    QSaveFile file(Begin(eOperation::Write, name));
    if (!isChanged && Holds(file.fileName(), *bytes))
        return;
    if (!QDir().mkpath(path))
        Fail("write", file.fileName(), "its folder cannot be created");
    // commit() overlooks a full disk when its own flush is the first to meet it.
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.flush() || !file.commit())
        Fail("write", file.fileName(), file.errorString());
}

void DataFolder::Gather(const QString& name, std::optional<QByteArray> bytes) {
    if (!IsPlainName(name) || name == JournalName)
        Fail("use", name, "not a plain file name");
    gathered.push_back({name, std::move(bytes)});
}

void DataFolder::CommitStep() {
    const std::vector<Outcome> outcomes = std::exchange(whenWritten, {});
    try {
        MakeGathered();
    } catch (const FileError& error) {
        for (const Outcome& outcome : outcomes) {
            if (outcome.failed && !isFailureTold)
                outcome.failed(error);
        }
        throw;
    }
    for (const Outcome& outcome : outcomes)
        outcome.written();
}

void DataFolder::MakeGathered() {
    std::vector<Change> changes;
    for (Change& change : std::exchange(gathered, {})) {
        std::erase_if(changes, [&](const Change& earlier) { return earlier.name == change.name; });
        changes.push_back(std::move(change));
    }
    for (const Change& change : changes)
        FinishBefore(change.name);
    // What the files hold now, so that a step that fails half way can be taken back.
    std::vector<Change> earlier;
    bool isKnown = true;
    std::erase_if(changes, [&](const Change& change) {
        const std::optional<Change> before = Current(change.name);
        isKnown &= before.has_value();
        if (before && before->bytes == change.bytes && !awaitingSetAside.contains(change.name))
            return true;
        earlier.push_back(before.value_or(Change{change.name, std::nullopt}));
        return false;
    });

    // Each of them is known to change, as the folder holds something else.
    if (changes.size() == 1) {
        Make(changes.front().name, changes.front().bytes, true);
    } else if (changes.size() > 1) {
        // The journal of an earlier step may be all that is left of it. None of its files is among these, so finishing
        // it leaves what was read of them as it is; when it cannot be finished, this step fails and it stays.
        if (!unfinished.empty() || isJournalUnread)
            Finish();
        std::vector<SingleFileBackup> journal;
        for (const Change& change : changes)
            journal.push_back({change.name, change.bytes.has_value(), change.bytes.value_or(QByteArray())});
        Make(JournalName, nrbf::Write(journal));
        unfinished = changes;
        size_t made = 0;
        try {
            for (; made < changes.size(); ++made)
                Make(changes[made].name, changes[made].bytes, true);
            Make(JournalName, std::nullopt);
            unfinished.clear();
        } catch (const FileError& error) {
            // Put back, the step failed as a whole. Otherwise the journal holds it, and it will be finished.
            earlier.resize(made);
            if (!isKnown || made == changes.size() || !Guarded(StepFailure, [&] { TakeBack(earlier); }))
                Log::Error(StepFailure, error.what());
            else
                throw;
        }
    }
}

std::optional<DataFolder::Change> DataFolder::Current(const QString& name) const {
    const QString file = PathOf(name);
    if (!QFileInfo::exists(file))
        return Change{name, std::nullopt};
    QFile reading(file);
    if (!reading.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = reading.readAll();
    if (reading.error() != QFileDevice::NoError)
        return std::nullopt;
    return Change{name, bytes.isNull() ? QByteArray("") : bytes};
}

void DataFolder::TakeBack(const std::vector<Change>& earlier) {
    for (const Change& change : earlier)
        Make(change.name, change.bytes);
    Make(JournalName, std::nullopt);
    unfinished.clear();
}

const DataFolder::Change* DataFolder::Planned(const QString& name) const {
    for (const std::vector<Change>* changes : {&gathered, &unfinished}) {
        const auto latest = std::ranges::find(changes->rbegin(), changes->rend(), name, &Change::name);
        if (latest != changes->rend())
            return &*latest;
    }
    return nullptr;
}

void DataFolder::Finish() {
    if (isJournalUnread)
        ReadJournal();
    if (unfinished.empty())
        return;
    for (const Change& change : unfinished)
        Make(change.name, change.bytes);
    Make(JournalName, std::nullopt);
    unfinished.clear();
}

void DataFolder::FinishBefore(const QString& name) {
    if (unfinished.empty() && !isJournalUnread)
        return;
    try {
        Finish();
    } catch (const FileError&) {
        if (isJournalUnread || Planned(name))
            throw;
    }
}

/// A journal that cannot be read now may be sound, and stays until it can. One that is damaged, cut short or names a
/// file outside the folder is set aside, and the files stay as they are.
void DataFolder::ReadJournal() {
    isJournalUnread = true;
    const QByteArray bytes = Read(JournalName);
    isJournalUnread = false;
    std::vector<Change> changes;
    try {
        for (SingleFileBackup& entry : nrbf::Read<std::vector<SingleFileBackup>>(bytes)) {
            if (!IsPlainName(entry.FileName) || entry.FileName == JournalName)
                throw nrbf::Error("the journal names a file outside the folder: " + entry.FileName.toStdString());
            changes.push_back({entry.FileName, entry.Present ? std::optional(entry.Data) : std::nullopt});
        }
    } catch (const nrbf::Error& error) {
        Log::Error("VelmorrinV2: DataFolder.Load [{1}] exception: {0}", error.what(), JournalName);
        SetAside(JournalName);
        return;
    }
    unfinished = std::move(changes);
}

void DataFolder::RemoveTemporaryFiles() {
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (IsTemporaryFile(name))
            Guarded(RecoverFailure, [&] { Make(name, std::nullopt); });
    }
}
