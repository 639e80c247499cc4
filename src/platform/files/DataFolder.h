#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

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

    /// Called ahead of each operation, so that a test can make it fail without effect by throwing a `FileError`.
    /// Throwing from the Nth call onwards leaves the folder as a crash at that point would.
    std::function<void(eOperation, const QString& name)> BeforeOperation;

private:
    static constexpr std::string_view DefaultErrorLine = "VelmorrinV2: DataFolder.Load [{1}] exception: {0}";

    /// Announces the operation and gives the path it works on.
    QString Begin(eOperation operation, const QString& name) const;
    void RescueIfUnreadable(const QString& name);

    QString path;
    QSet<QString> awaitingSetAside;
};
