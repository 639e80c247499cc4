/*
 * Decodes wanted pictures on other threads and moves the results into a cache, both from
 * `Advance`, which has to be called repeatedly.
 */
#include "settings-dialog/pictures/Thumbnails.h"

#include <chrono>
#include <memory>

#include "look/art/PersonalPicture.h"

namespace {

/// Only the middle of a panorama is ever seen on a tile, so only that is kept.
QImage Decode(const QString& file, QSize pixels) {
    const QImage picture = LoadTexture(file, pixels);
    // The largest area of the tile's shape that fits: for a square tile, an 800 x 200 picture
    // keeps the 200 x 200 in its middle.
    QRect middle({}, pixels.scaled(picture.size(), Qt::KeepAspectRatio));
    middle.moveCenter(picture.rect().center());
    return picture.copy(middle);
}

}  // namespace

void Thumbnails::Advance(const QStringList& wanted, QSize pixels) {
    for (auto& [file, result] : decoding) {
        if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        // Taking the result makes the future invalid, which is how the erasure below recognises
        // finished jobs.
        const QImage image = result.get();
        // The cache owns the copy and weighs it by its bytes. A failed picture is stored as well,
        // so it isn't decoded again at each call.
        decoded.insert(file, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    }
    std::erase_if(decoding, [](const auto& job) { return !job.second.valid(); });

    for (const QString& file : wanted) {
        if (decoding.size() < AtATime && !decoded.contains(file) && !decoding.contains(file))
            decoding.emplace(file, std::async(std::launch::async, Decode, file, pixels));
    }
}
