/*
 * Decodes a picture from the user's disk within bounds on its size, and keeps the latest as a
 * sprite held by the scene. The file's header is judged before any pixels are decoded, so an
 * unsuitable file costs little.
 */
#include "look/art/PersonalPicture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/scene/Scene.h"

namespace {

constexpr QSize BackgroundSize(1600, 1600);
constexpr qint64 MostPixels = 64'000'000;
// Scaling a sliver of a picture up to cover a square would take all the memory there is.
constexpr int LongestSide = 8192;

struct LatestPicture {
    QString path;
    QDateTime modified;
    Sprite sprite;
};

}  // namespace

QImage LoadTexture(const QString& FilePath, QSize largest) {
    if (!QFileInfo(FilePath).isFile())
        return {};
    QImageReader reader(FilePath);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    const bool isPhoto = reader.format() == "png" || reader.format() == "jpeg";
    // An unreadable header gives an empty size and ends here too. The product is taken in 64 bits,
    // as it could overflow an int.
    if (!isPhoto || full.isEmpty() || qint64(full.width()) * full.height() > MostPixels)
        return {};
    // A picture of 4000 by 3000 is decoded at 2133 by 1600. One of 800 by 600 is left as it is,
    // since nothing is scaled up.
    const QSize covering = full.scaled(largest, Qt::KeepAspectRatioByExpanding).boundedTo({LongestSide, LongestSide});
    if (covering.width() < full.width() || covering.height() < full.height())
        reader.setScaledSize(covering.boundedTo(full));
    return reader.read();
}

Sprite LoadNewSprite(const QString& FilePath) {
    auto& latest = Scene::Current().Static<LatestPicture>();
    // Read before the decoding, so a file that changes meanwhile is decoded again at the next
    // call. A failure is remembered in the same way, until the path or the time differs.
    const QDateTime modified = QFileInfo(FilePath).lastModified();
    if (latest.path != FilePath || latest.modified != modified)
        latest = {FilePath, modified, Sprite::Photo(LoadTexture(FilePath, BackgroundSize))};
    return latest.sprite;
}
