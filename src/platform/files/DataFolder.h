#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

/// A file operation that failed; the text names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

    /// Called ahead of each operation, so that a test can make it fail without effect by throwing a `FileError`.
    /// Throwing from the Nth call onwards leaves the folder as a crash at that point would.
    std::function<void(eOperation, const QString& name)> BeforeOperation;

private:
    /// Announces the operation and gives the path it works on.
    QString Begin(eOperation operation, const QString& name) const;
    void RescueIfUnreadable(const QString& name);

    QString path;
    QSet<QString> awaitingSetAside;
};
