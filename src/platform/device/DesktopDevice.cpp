#include "platform/device/DesktopDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

DesktopDevice::~DesktopDevice() {
    // The app closes. A browser that an opener has started stays open.
    for (QProcess* process : openers.findChildren<QProcess*>()) {
        process->disconnect();
        process->kill();
        process->waitForFinished();
    }
}

QString DesktopDevice::Name() const {
    return QSysInfo::machineHostName();
}

QString DesktopDevice::Language() const {
    return QLocale::system().uiLanguages().value(0);
}

double DesktopDevice::DotsPerInch() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96;
}

QString DesktopDevice::PictureFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

int DesktopDevice::SystemSetting(const QString& name) const {
    if (name == "accelerometer_rotation")
        return 1;
    throw std::runtime_error("no system setting " + name.toStdString());
}

void DesktopDevice::OpenUrl(const QUrl& url, std::function<void(bool opened)> ended) {
    const QString program = QStandardPaths::findExecutable(opener);
    if (program.isEmpty())
        return ended(QDesktopServices::openUrl(url));

    // Only its end tells whether a browser took the page. That may be a while, as an opener may start the browser and
    // wait for it, so the screen runs on meanwhile.
    auto* process = new QProcess(&openers);
    process->setProgram(program);
    process->setArguments({QString::fromUtf8(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
#ifdef Q_OS_UNIX
    // As the system's own launchers do: the browser outlives a hangup of the terminal that started the app.
    process->setChildProcessModifier([] { ::setsid(); });
#endif
    QObject::connect(process, &QProcess::finished, process, [process, ended](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        ended(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, ended](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;  // a crash also finishes it
        process->deleteLater();
        ended(false);
    });
    process->start();
}

void DesktopDevice::Quit() {
    QCoreApplication::quit();
}
