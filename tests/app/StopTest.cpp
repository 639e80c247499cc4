#include <gmock/gmock.h>
#include <signal.h>

#include <QAbstractEventDispatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "app/Desktop.h"
#include "pad/Pad.h"
#include "platform/device/StopRequests.h"
#include "platform/scene/Stage.h"
#include "support/Subprocess.h"

using enum eCellType;

namespace {

// Only a program that hangs takes this long, however busy the machine.
constexpr int PatienceMilliseconds = 300'000;
/// Stands for the loss of the window among the signals.
constexpr int WindowLost = 0;

std::optional<Pad> pad;

/// In the other process: two players, and an entry of the first that the full disk held back.
QString EnterWhileTheDiskIsFull() {
    pad.emplace(eGameType::Yatzy, 2);
    Subprocess::AtEnd([] { pad.reset(); });
    (*pad)->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
        if (operation == DataFolder::eOperation::Write)
            throw FileError("Cannot write [" + name.toStdString() + "]: No space left on device",
                            FileError::eCause::Full);
    };
    pad->Hold(0, Sixes);
    pad->Press("Button_OK");
    (*pad)->Files().BeforeOperation = {};
    pad->errors.clear();
    return pad->Folder();
}

/// The window's destruction by another program, as the X11 server reports it.
void LoseTheWindow(Stage& window) {
    struct {
        std::uint8_t responseType = 17;
        std::uint8_t padding = 0;
        std::uint16_t sequence = 0;
        std::uint32_t event;
        std::uint32_t window;
    } destroyed{.event = std::uint32_t(window.winId()), .window = std::uint32_t(window.winId())};
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &destroyed, &result);
}

/// In the other process: runs the app as the program does, until the signal, sent to itself once it listens, or the
/// loss of the window ends it.
int RunUntilStopped(int signal) {
    Stage& window = (*pad)->Screen();
    QTimer::singleShot(0, [signal, &window] { signal == WindowLost ? LoseTheWindow(window) : void(raise(signal)); });
    return Desktop::RunUntilClosed(window);
}

Pad::Files FilesIn(const QString& path) {
    const DataFolder folder(path);
    Pad::Files files;
    for (const QString& name : folder.List("*"))
        files[name] = folder.Read(name);
    return files;
}

TEST(StopFromOutside, WritesWhatIsUnsavedAndEndsTheAppAsTheWindowsCloseDoes) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, WindowLost}) {
        SCOPED_TRACE(signal == WindowLost ? "the window lost" : strsignal(signal));
        Subprocess app;
        const QString folder = app.Call([] { return EnterWhileTheDiskIsFull(); });
        Pad after(Pad::Unstarted);
        after.RestartOn(FilesIn(folder));
        ASSERT_EQ(after.Reads(0, Sixes), "") << "the folder lacks the entry until the stop";

        EXPECT_EQ(app.Call([](int signal) { return RunUntilStopped(signal); }, signal), 0);
        after.RestartOn(FilesIn(folder));
        EXPECT_EQ(after.Reads(0, Sixes), "18");
    }
}

/// The program itself, on a home of its own and logging, started with `ignored` ignored, as `nohup` or a script's
/// background leaves them, and the rest of the system's stop signals as they are by default.
class Program {
public:
    explicit Program(std::vector<int> ignored = {}) {
        DataFolder(home.filePath("velmorrin2")).Write("EnableLogging.txt", "");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(folder, home.path());
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([ignored] {
            for (const int signal : StopRequests::Signals)
                std::signal(signal, std::ranges::find(ignored, signal) == ignored.end() ? SIG_DFL : SIG_IGN);
        });
        process.setReadChannel(QProcess::StandardError);
        process.start(VELMORRIN_PROGRAM, {});
        // It listens from before its first frame, and says so in the log once the game has started.
        while (!said.contains("GameController_Game.Start") && process.waitForReadyRead(PatienceMilliseconds))
            said += process.readAllStandardError();
    }

    bool HasStarted() const { return said.contains("GameController_Game.Start"); }

    /// Sends the signals one after the other, and returns what it logged once it has ended, cleanly or not.
    std::string EndBy(std::initializer_list<int> sent) {
        for (const int signal : sent)
            kill(pid_t(process.processId()), signal);
        EXPECT_TRUE(process.waitForFinished(PatienceMilliseconds));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return (said + process.readAllStandardError()).toStdString();
    }

private:
    QTemporaryDir home;
    QProcess process;
    QByteArray said;
};

/// What the program logs as it takes the signal.
std::string Heard(int signal) {
    return Format("StopRequests.Received [{0}]", strsignal(signal)).toStdString();
}

/// The program itself, as the system ends it.
TEST(StopFromOutside, EachSignalOfTheSystemEndsTheProgramCleanly) {
    for (const int signal : StopRequests::Signals) {
        SCOPED_TRACE(strsignal(signal));
        Program program;
        ASSERT_TRUE(program.HasStarted());
        EXPECT_THAT(program.EndBy({signal}), testing::HasSubstr(Heard(signal)));
    }
}

/// Started by `nohup` or in a script's background, the program outlives a hang-up and an interrupt, and a termination
/// still ends it cleanly, even one that it was started with ignored.
TEST(StopFromOutside, ASignalThatTheProgramIsStartedWithIgnoredStaysIgnoredButATermination) {
    for (const std::vector<int>& ignored : {std::vector{SIGHUP, SIGINT}, std::vector{SIGHUP, SIGINT, SIGTERM}}) {
        SCOPED_TRACE(ignored.size() == 3 ? "the termination ignored too" : "the termination as by default");
        Program program(ignored);
        ASSERT_TRUE(program.HasStarted());
        // A signal that the program ignores is dropped as it is sent, and one that it takes, the earlier sent, is heard
        // before the termination, which ends it: so the termination has to be the only one that it hears.
        const std::string said = program.EndBy({SIGHUP, SIGINT, SIGTERM});
        EXPECT_THAT(said, testing::HasSubstr(Heard(SIGTERM)));
        for (const int signal : {SIGHUP, SIGINT})
            EXPECT_THAT(said, testing::Not(testing::HasSubstr(Heard(signal)))) << strsignal(signal);
    }
}

}  // namespace
