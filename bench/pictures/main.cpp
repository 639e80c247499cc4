/*
 * Measures how smoothly the picture browser opens and scrolls through a folder of large photos,
 * and how much memory that adds. The photos are written first, then one frame is drawn and the
 * memory peak is reset, so that neither preparation counts. All later work goes through
 * `DrawFrame`, which times the main thread and then sleeps out the rest of the frame. Frames drawn
 * while pictures load and while the view scrolls share one list, from which the median and the
 * longest are taken.
 */
#include <fmt/core.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <vector>

#include "pad/Pad.h"
#include "settings-dialog/pictures/FileBrowser.h"
#include "support/TestApplication.h"

namespace {

constexpr int Photos = 200;
constexpr QSize TwelveMegapixels(4000, 3000);
constexpr int ScrollFrames = 600;

/// Noise on a colour ramp, which makes a file of a few megabytes as a camera does.
void WritePhotos(const QTemporaryDir& folder) {
    QRandomGenerator noise(1);
    QImage photo(TwelveMegapixels, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        // Red and green peak at 199 + 23 = 222 and blue at 128 + 23 = 151, so no channel overflows
        // its byte.
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x / 20 + noise.bounded(24), y / 15 + noise.bounded(24), 128 + noise.bounded(24)));
    }
    const QString first = folder.filePath("0.jpg");
    if (!photo.save(first, nullptr, 92))
        qFatal("Cannot write %s", qUtf8Printable(first));
    // Links make 200 names out of one encoded file, which saves encoding and storing the others.
    for (int number = 1; number < Photos; ++number)
        QFile::link(first, folder.filePath(Format("{0}.jpg", number)));
}

// The field name includes its colon. `atof` skips the blanks after it and stops at the unit, so
// "VmRSS: 204800 kB" gives 200.
double Megabytes(const QByteArray& statusField) {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    const QByteArray text = status.readAll();
    return std::atof(text.constData() + text.indexOf(statusField) + statusField.size()) / 1024;
}

// On Linux, writing 5 here sets `VmHWM` back to the present resident size. Unbuffered, so that a
// refused write shows up in the result of `write`.
void ForgetPeakMemory() {
    QFile control("/proc/self/clear_refs");
    if (!control.open(QFile::WriteOnly | QFile::Unbuffered) || control.write("5") != 1)
        qFatal("Cannot reset the peak memory");
}

double Milliseconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Runs and draws a frame at a display's pace, and gives the time that the main thread worked on it.
double DrawFrame(
    Pad& pad, const std::function<void()>& input = [] {}) {
    QElapsedTimer timer;
    timer.start();
    input();
    pad.Frame();
    pad.Picture();
    const double worked = Milliseconds(timer);
    // After 5.7 ms of work it sleeps 16 - 5 = 11 ms. The lower bound of 0 keeps a slow frame from
    // becoming a huge unsigned sleep.
    QThread::msleep(std::max(0, 16 - int(worked)));
    return worked;
}

}  // namespace

int main(int argc, char** argv) {
    const TestApplication application(argc, argv);
    const QTemporaryDir folder;
    WritePhotos(folder);
    Pad pad;
    pad.device.pictureFolder = folder.path();
    DrawFrame(pad);
    // Has to follow `WritePhotos`, whose uncompressed image alone takes 4000 * 3000 * 4 bytes = 48
    // MB and would otherwise set the peak.
    ForgetPeakMemory();
    const double memoryBefore = Megabytes("VmRSS:");

    QElapsedTimer sinceOpening;
    sinceOpening.start();
    fmt::print("pictures.open_ms {0:.0f}\n", DrawFrame(pad, [] { FileBrowser::Instance()->ViewImages(); }));
    std::vector<double> frames;
    const auto awaitPictures = [&] {
        while (FileBrowser::Instance()->IsLoading())
            frames.push_back(DrawFrame(pad));
    };
    awaitPictures();
    // Wall time since before the opening frame, with the sleeps between frames included, unlike
    // the figure for opening.
    fmt::print("pictures.first_page_ms {0:.0f}\n", Milliseconds(sinceOpening));

    // Slowly enough for every photo to be decoded on the way.
    auto* view = pad.Named<UiScrollView>("pictures");
    for (int frame = 1; frame <= ScrollFrames; ++frame) {
        frames.push_back(DrawFrame(pad, [&] { view->SetValue(1 - double(frame) / ScrollFrames); }));
        // Loading finishes before the next scroll step, so that no step overtakes the decoding.
        awaitPictures();
    }
    std::ranges::sort(frames);
    fmt::print("pictures.frame_median_ms {0:.1f}\n", frames[frames.size() / 2]);
    fmt::print("pictures.frame_longest_ms {0:.1f}\n", frames.back());
    fmt::print("pictures.added_peak_mb {0:.1f}\n", Megabytes("VmHWM:") - memoryBefore);
}
