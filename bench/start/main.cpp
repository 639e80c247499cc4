// How long the app takes to show its sheet, and how much memory, against bare windows that are started in turn with it.

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <ctime>

#include "Figures.h"
#include "pad/Pad.h"
#include "support/TestApplication.h"

namespace {

constexpr int Rounds = 11;
constexpr int IdleSeconds = 10;

/// One of the timed programs, running until it goes out of scope.
class Probe {
public:
    Probe(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        if (!process.waitForReadyRead())
            qFatal("%s showed nothing: %s", qPrintable(program), process.readAllStandardError().constData());
        milliseconds = double(clock.nsecsElapsed()) / 1e6;
    }
    ~Probe() {
        process.kill();
        process.waitForFinished();
    }

    double PeakMegabytes() const {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        status.open(QFile::ReadOnly);
        return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

    double CpuSeconds() const {
        clockid_t clock{};
        timespec used{};
        clock_getcpuclockid(pid_t(process.processId()), &clock);
        clock_gettime(clock, &used);
        return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
    }

    double milliseconds = 0;

private:
    QProcess process;
};

struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;

    void Take(const Probe& probe) {
        milliseconds.push_back(probe.milliseconds);
        megabytes.push_back(probe.PeakMegabytes());
    }
};

/// Reports the start with or without in-app dice, and gives the share of a core that the app then takes while idle.
double Measure(bool withDice, QProcessEnvironment environment) {
    Pad pad;
    pad.Set([&](Yatzy_Settings& settings) { settings.SetInAppDicePlay(withDice); });
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(folder, QFileInfo(pad.Folder()).path());
    const QStringList cube = withDice ? QStringList{"cube"} : QStringList();

    Samples app;
    Samples bare;
    // The first round only warms the caches.
    for (int round = 0; round <= Rounds; ++round) {
        if (round == 1)
            app = bare = {};
        app.Take(Probe("start_app", {}, environment));
        bare.Take(Probe("start_window", cube, environment));
    }
    const std::string prefix = withDice ? "start.dice_" : "start.";
    Report(prefix + "ms", Median(app.milliseconds));
    Report(prefix + "mb", Median(app.megabytes));
    Report(prefix + "ratio", Median(app.milliseconds) / Median(bare.milliseconds));
    Report(prefix + "memory_ratio", Median(app.megabytes) / Median(bare.megabytes));

    const Probe idle("start_app", {}, environment);
    QThread::sleep(2);
    const double before = idle.CpuSeconds();
    QThread::sleep(IdleSeconds);
    return 100 * (idle.CpuSeconds() - before) / IdleSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    const QProcessEnvironment withDisplay = QProcessEnvironment::systemEnvironment();
    const TestApplication application(argc, argv);
    const double idleWithoutDice = Measure(false, withDisplay);
    Report("start.idle_cpu_percent", std::max(idleWithoutDice, Measure(true, withDisplay)));
}
