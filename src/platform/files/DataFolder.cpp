#include "platform/files/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <utility>

#include "platform/text/Log.h"

namespace {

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

}  // namespace

DataFolder::DataFolder(QString path) : path(std::move(path)) {}

bool DataFolder::IsPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

bool DataFolder::Exists(const QString& name) const {
    return IsPlainName(name) && QFileInfo::exists(PathOf(name));
}

QByteArray DataFolder::Read(const QString& name) const {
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
    return folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
}

void DataFolder::Write(const QString& name, const QByteArray& bytes) {
    RescueIfUnreadable(name);
    QSaveFile file(Begin(eOperation::Write, name));
    if (Holds(file.fileName(), bytes))
        return;
    if (!QDir().mkpath(path))
        Fail("write", file.fileName(), "its folder cannot be created");
    // commit() overlooks a full disk when its own flush is the first to meet it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        Fail("write", file.fileName(), file.errorString());
}

void DataFolder::Delete(const QString& name) {
    RescueIfUnreadable(name);
    QFile file(Begin(eOperation::Delete, name));
    if (file.exists() && !file.remove())
        Fail("delete", file.fileName(), file.errorString());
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
