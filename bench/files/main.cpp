#include <fmt/core.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files/DataFolder.h"

namespace {

constexpr int Rounds = 200;
constexpr int Players = 6;
constexpr int ColumnFileSize = 2100;

/// Times the writing of `players` score files, with the content that `fill` gives for each round, one after the
/// other or as one step.
void Measure(const char* name, DataFolder& folder, char (*fill)(int round), int players = Players,
             bool isStep = false) {
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        std::optional<DataFolder::Step> step;
        if (isStep)
            step.emplace(folder);
        for (int player = 0; player < players; ++player)
            folder.Write(QString::number(player), QByteArray(ColumnFileSize, fill(round)));
        if (step)
            step->Commit();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    fmt::print("{0}_median_ms {1:.3f}\n{0}_p95_ms {2:.3f}\n", name, times[Rounds / 2], times[Rounds * 95 / 100]);
}

}  // namespace

int main() {
    // Not under /tmp, which may be held in memory and would hide the wait for the disk.
    const QTemporaryDir onDisk(QDir::current().filePath("build/files-XXXXXX"));
    if (!onDisk.isValid())
        qFatal("Cannot make a folder under build/: %s", qUtf8Printable(onDisk.errorString()));
    DataFolder folder(onDisk.path());
    Measure("six_changed_files", folder, [](int round) { return static_cast<char>(round); });
    Measure("six_unchanged_files", folder, [](int) { return 'x'; });
    Measure(
        "six_changed_files_in_one_step", folder, [](int round) { return static_cast<char>(round + 1); }, Players, true);
    Measure(
        "one_changed_file", folder, [](int round) { return static_cast<char>(round); }, 1);
    Measure(
        "one_changed_file_in_one_step", folder, [](int round) { return static_cast<char>(round + 1); }, 1, true);
}
