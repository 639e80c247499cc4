// The app as it ships, except that it prints a line when the first picture of the game screen has been shown.

#include <QGuiApplication>
#include <atomic>
#include <cstdio>

#include "app/Desktop.h"
#include "platform/scene/Stage.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    Scene scene(Desktop::SetUp());
    Stage* window = &scene.Screen();

    enum eProgress { Starting, Built, HandedOver, Shown };
    std::atomic progress = Starting;
    const auto advance = [&](eProgress from, eProgress to) { return progress.compare_exchange_strong(from, to); };
    QObject::connect(window, &QQuickWindow::afterAnimating,
                     [&] { scene.LoadedScene() == "Scene" && advance(Starting, Built); });
    QObject::connect(window, &QQuickWindow::afterSynchronizing, [&] { advance(Built, HandedOver); });
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (advance(HandedOver, Shown) && std::puts("shown") >= 0)
            std::fflush(stdout);
    });
    return Desktop::Run(scene);
}
