#pragma once

#include <QElapsedTimer>
#include <QTimer>

class Scene;

/// Steps a scene in real time, from the moment its first picture has been seen. While nothing is drawn, pressed or
/// connected, it slows down to spare the battery.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    /// The scene owns the loop.
    explicit FrameLoop(Scene& scene);

private:
    void Wake();
    void RunFrame();

    Scene& scene;
    QTimer timer;
    QElapsedTimer sinceFrame;
    QElapsedTimer sinceActivity;
};
