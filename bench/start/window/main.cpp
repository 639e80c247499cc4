// The yardsticks: an empty window of the app's size or, given any argument, one with a lit cube.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

namespace {

constexpr auto Empty = "import QtQuick; Window { width: 720; height: 1280; visible: true }";
constexpr auto Cube = R"(
    import QtQuick
    import QtQuick3D
    Window {
        width: 720; height: 1280; visible: true
        View3D {
            anchors.fill: parent
            OrthographicCamera { z: 400 }
            DirectionalLight {}
            Model { source: "#Cube"; materials: PrincipledMaterial {} }
        }
    })";

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(argc > 1 ? Cube : Empty);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        std::puts("shown");
        std::fflush(stdout);
    });
    return QGuiApplication::exec();
}
