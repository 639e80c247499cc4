#include "platform/device/DesktopDevice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>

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

bool DesktopDevice::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void DesktopDevice::Quit() {
    QCoreApplication::quit();
}
