/*
 * Gives `DesktopDevice` a small shell script as its opener, and checks that the callback comes
 * once, with true only when the script exits with 0.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/device/DesktopDevice.h"

namespace {

/// An opener that notes the address that it is given, and ends as `script` says.
QString StandIn(const QTemporaryDir& folder, const QByteArray& shell, const QByteArray& script) {
    const QString path = folder.filePath("opener");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes its first argument to "asked" in its own folder, without a newline, so the
    // file equals the address exactly.
    file.write("#!" + shell + "\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n" + script + '\n');
    // Closed before it is run, since Linux refuses to execute a file that is open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

}  // namespace

TEST(DesktopDevice, TellsWhetherTheOpenerShowedThePageOnlyWhenItHasEnded) {
    const struct {
        const char* shell;
        const char* script;
        bool opened;
    } openers[]{{"/bin/sh", "exit 0", true},
                {"/bin/sh", "exit 3", false},  // as when there is no browser
                {"/bin/sh", "kill -9 $$", false},
                {"/no/such/sh", "exit 0", false}};  // cannot start
    for (const auto& [shell, script, opened] : openers) {
        SCOPED_TRACE(std::string(shell) + ' ' + script);
        const QTemporaryDir folder;
        DesktopDevice device(StandIn(folder, shell, script));
        const bool starts = QFile::exists(shell);
        // The space must reach the opener encoded, as "help%20main.html".
        const QUrl page = QUrl::fromLocalFile(folder.filePath("help main.html"));
        std::optional<bool> told;
        device.OpenUrl(page, [&](bool shown) {
            EXPECT_FALSE(told) << "told twice";
            told = shown;
        });
        // An opener that cannot start may be reported at once, so this holds only for those that
        // do.
        EXPECT_FALSE(starts && told) << "the screen waited for the opener";

        // Ends with the answer or after 10 seconds; a missing answer then equals neither true nor
        // false.
        for (const QDeadlineTimer end(10'000); !told && !end.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_EQ(told, opened);
        if (starts) {
            QFile asked(folder.filePath("asked"));
            EXPECT_TRUE(asked.open(QIODevice::ReadOnly));
            EXPECT_EQ(asked.readAll().toStdString(), page.toEncoded().toStdString());
        }
    }
}
