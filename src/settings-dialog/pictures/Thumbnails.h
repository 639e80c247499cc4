#pragma once

#include <QCache>
#include <QImage>
#include <QStringList>
#include <future>
#include <map>

/// Small versions of picture files. They are decoded off the main thread, a few at a time, and only the most recently
/// used are kept, so that neither the size of the photos nor their number decides how much memory it takes.
class Thumbnails {
public:
    /// Null while the file has not been decoded; a null image when it cannot be.
    const QImage* Find(const QString& file) const { return decoded.object(file); }

    /// Collects what has been decoded, and starts on the first of the wanted files that are lacking. Never waits.
    void Advance(const QStringList& wanted, QSize pixels);
    void Clear() { decoded.clear(); }

private:
    static constexpr qsizetype MostBytes = 48 << 20;
    static constexpr size_t AtATime = 2;

    QCache<QString, QImage> decoded{MostBytes};
    std::map<QString, std::future<QImage>> decoding;
};
