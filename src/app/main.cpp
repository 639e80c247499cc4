/*
 * Builds the application object before the scene, which needs it, so it is also destroyed after
 * the scene.
 */
#include <QGuiApplication>

#include "app/Desktop.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    Scene scene(Desktop::SetUp());
    return Desktop::Run(scene);
}
