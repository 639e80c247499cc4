/*
 * Sets up the Qt application and runs a scene in its window until the event loop ends. SetUp comes
 * first, as its result is what the scene is built from and Run takes the window title from the
 * name it sets.
 */
#include "app/Desktop.h"

#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "platform/device/DesktopDevice.h"
#include "platform/device/StopRequests.h"
#include "platform/scene/Stage.h"

Environment Desktop::SetUp() {
    QGuiApplication::setApplicationName("Velmorrin");
    QGuiApplication::setApplicationVersion(VELMORRIN_VERSION);
    QGuiApplication::setDesktopFileName("velmorrin");
    QGuiApplication::setWindowIcon(QIcon(":/art/velmorrin.svg"));
    // GenericDataLocation does not contain the application's name, so the folder is spelled out
    // here and stays the same if that name changes.
    return {.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmorrin2",
            .device = std::make_unique<DesktopDevice>(),
            .seed = QRandomGenerator::system()->generate()};
}

int Desktop::Run(Scene& scene) {
    scene.Screen().setTitle(QGuiApplication::applicationName());
    scene.Load("Start Scene");
    scene.Run();
    return RunUntilClosed(scene.Screen());
}

int Desktop::RunUntilClosed(Stage& window) {
    // A logout, a shutdown or a service manager asks with a signal; what is unsaved is then written as at the close.
    const StopRequests stops;
    // The object lives on this stack frame, so requests are heard for as long as the event loop
    // runs.
    QObject::connect(&stops, &StopRequests::Received, &window, &Stage::CloseFromOutside);
    return QGuiApplication::exec();
}
