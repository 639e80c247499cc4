#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/files/DataFolder.h"
#include "platform/link/LinkSettings.h"
#include "platform/scene/Random.h"
#include "platform/scene/Timeline.h"
#include "platform/text/Translator.h"

class Component;
class Deferred;
class Link;
class QQmlComponent;
class QQuickItem;
class Stage;

/// All that reaches a scene from outside.
struct Environment {
    QString dataFolder;
    std::unique_ptr<Device> device;
    quint32 seed = 0;
    /// When set, the date follows the scene's clock from this moment instead of the machine's.
    std::optional<QDateTime> startDate = {};
    bool silent = false;
    LinkSettings network = {};
};

/// One running device: its components, its frame loop, and everything they use of the world outside.
/// A process has one scene at a time.
class Scene : public QObject {
    Q_OBJECT

public:
    explicit Scene(Environment environment);
    ~Scene() override;
    static Scene& Current();

    /// Replaces all components and screen objects with those of the named design, at the start of the next frame.
    void Load(const QString& name) { sceneToLoad = name; }
    QString LoadedScene() const { return loadedScene; }

    /// Runs one frame that lasts `seconds`.
    void Step(double seconds);
    /// Runs a frame and opens the window. Once that frame has been seen, runs on in real time.
    void Run();

    /// Seconds since the scene was made, as of this frame.
    double Time() const { return time; }
    double DeltaTime() const { return deltaTime; }
    QDateTime Now() const;
    /// Whether the back key, or Escape, was pressed since the last frame.
    bool BackPressed() const { return backPressed; }
    /// Whether that was Escape, the desktop's key for dismissing what lies in front.
    bool EscapePressed() const { return escapePressed; }

    Timeline& Tasks() { return timeline; }
    Random& Chance() { return random; }
    DataFolder& Files() { return files; }
    Device& Hardware() { return *device; }
    Translator& Texts() { return translator; }
    Audio& Sound() { return audio; }
    Link& Network() { return *link; }
    /// The window, made at first use.
    Stage& Screen();

    /// State that would otherwise be static: one T per scene, made at first use.
    template <class T>
    T& Static() {
        std::shared_ptr<void>& slot = statics[typeid(T)];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// Adds a component that needs no screen design. It wakes and starts in the next frame, or at `WakeComponents`.
    template <class T, class... Arguments>
    T* Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        component->setParent(contents.get());
        return component;
    }

    /// Builds a design under `parent`, and wakes and starts its components.
    QQuickItem* Instantiate(QQmlComponent& design, QQuickItem* parent);
    /// Wakes, and then starts, the components from number `first` on that have not been yet.
    void WakeComponents(size_t first = 0);

    Component* Find(const QMetaObject& type);
    Component* Instance(const QMetaObject& type);

private:
    friend class Component;
    friend class Deferred;
    void Register(Component* component) { components.push_back(component); }
    void Unregister(Component* component);
    void Defer(Deferred* part);

    void LoadPendingScene();
    void Unload();
    void CallComponents(size_t first, const std::function<void(Component&)>& call);

    std::unique_ptr<Device> device;
    DataFolder files;
    Random random;
    Translator translator;
    Audio audio;
    Timeline timeline;
    std::unique_ptr<Link> link;
    std::unordered_map<std::type_index, std::shared_ptr<void>> statics;

    std::optional<QDateTime> startDate;
    double time = 0;
    double deltaTime = 0;
    bool backPressed = false;
    bool escapePressed = false;

    QString loadedScene;
    QString sceneToLoad;
    std::vector<Component*> components;  // null where one was destroyed during this frame
    QHash<const QMetaObject*, Component*> found;
    std::vector<QPointer<Deferred>> deferred;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<QObject> contents = std::make_unique<QObject>();
    std::unique_ptr<QQuickItem> design;
};

/// The current scene's time of day, to the millisecond. As a function it can stand in a log line for free.
QString TimeOfDay();
