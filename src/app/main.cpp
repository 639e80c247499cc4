#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "platform/device/DesktopDevice.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velmorrin");
    QGuiApplication::setApplicationVersion(VELMORRIN_VERSION);
    QGuiApplication::setDesktopFileName("velmorrin");
    QGuiApplication::setWindowIcon(QIcon(":/art/velmorrin.svg"));

    Scene scene({.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmorrin2",
                 .device = std::make_unique<DesktopDevice>(),
                 .seed = QRandomGenerator::system()->generate()});
    scene.Load("Start Scene");
    scene.Run();
    return QGuiApplication::exec();
}
