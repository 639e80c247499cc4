#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/scene/Scene.h"
#include "support/Loopback.h"
#include "support/TestDevice.h"

/// A scene on a temporary folder, with a seed and a clock that the test steps itself.
class TestScene {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit TestScene(quint32 seed = 1);
    virtual ~TestScene();

    Scene* operator->() const { return scene.get(); }

    /// Adds a component, wakes it and starts it.
    template <class T, class... Arguments>
    T* Add(Arguments&&... arguments) {
        T* component = scene->Add<T>(std::forward<Arguments>(arguments)...);
        scene->WakeComponents();
        return component;
    }

    /// Ends the scene and makes an empty one on the same folder.
    void Reset();

    virtual void Frame();
    void Wait(double seconds);
    /// Runs frames until `condition` holds, for at most `seconds` of the scene's time. Returns whether it did.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    /// The data folder. The older version's lies beside it.
    QString Folder() const { return home.filePath("velmorrin2"); }

    DeviceFacts device;
    LinkSettings network = LoopbackSettings();  // a change takes effect at `Reset`
    QStringList lines;                          // all that was logged
    QStringList errors;                         // the error lines alone
    QStringList sounds;

private:
    quint32 seed;
    QTemporaryDir home;
    std::unique_ptr<Scene> scene;
};

/// Lets GoogleTest show a text as text.
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}
