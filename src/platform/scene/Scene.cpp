/*
 * Runs the scene frame by frame and takes components through their life. `Load` only notes a name;
 * the next `Step` swaps the design, wakes and starts new components, receives from the link,
 * updates, advances the timeline and transmits. Components enter the list by their own constructor
 * and are looked up by type, which may build a deferred part on the way. They reach the scene
 * through `Current()`, so it has to outlast them.
 */
#include "platform/scene/Scene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <algorithm>
#include <stdexcept>

#include "platform/link/Link.h"
#include "platform/scene/Component.h"
#include "platform/scene/Deferred.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Stage.h"

namespace {
Scene* current = nullptr;
}  // namespace

Scene::Scene(Environment environment)
    : device(std::move(environment.device)),
      files(environment.dataFolder),
      random(environment.seed),
      audio(environment.silent),
      link(std::make_unique<Link>(environment.network)),
      startDate(environment.startDate) {
    Q_ASSERT(!current);
    current = this;
    Log::SetEnabled(true);
    translator.SetLanguage(device->Language());
}

Scene::~Scene() {
    // Destroyed components unregister through `Current()`, so they go while `current` and the
    // lists still exist.
    Unload();
    statics.clear();
    link.reset();
    stage.reset();
    current = nullptr;
}

Scene& Scene::Current() {
    Q_ASSERT(current);
    return *current;
}

Stage& Scene::Screen() {
    if (!stage) {
        stage = std::make_unique<Stage>();
        connect(stage.get(), &Stage::BackKeyPressed, this, [this](bool isEscape) {
            backPressed = true;
            // Accumulates, so an Escape is not forgotten when another back key follows within the
            // same frame.
            escapePressed |= isEscape;
        });
        connect(stage.get(), &Stage::FocusChanged, this, [this](bool hasFocus) {
            CallComponents(0, [&](Component& component) { component.OnApplicationFocus(hasFocus); });
        });
    }
    return *stage;
}

QDateTime Scene::Now() const {
    // With a start date of 12:00:00 and `time` at 1.5, this gives 12:00:01.500.
    return startDate ? startDate->addMSecs(qRound64(time * 1000)) : QDateTime::currentDateTime();
}

QString TimeOfDay() {
    return Scene::Current().Now().time().toString("HH:mm:ss.zzz");
}

void Scene::Run() {
    // A frame of no length loads the pending design before the window shows, without moving the
    // clock.
    Step(0);
    new FrameLoop(*this);
    Screen().show();
}

void Scene::Step(double seconds) {
    deltaTime = seconds;
    time += seconds;
    if (!sceneToLoad.isEmpty())
        Guarded("VelmorrinV2: Scene.Load exception: {0}", [this] { LoadPendingScene(); });
    WakeComponents();
    link->Receive(seconds);
    // A component that `Add` makes during this loop is reached but not yet started, so its first
    // `Update` waits for the next frame. One built by `Instantiate` has started already and is
    // updated in this same pass.
    CallComponents(0, [](Component& component) {
        if (component.life == Component::eLife::Started)
            component.Update();
    });
    timeline.Advance(seconds);
    link->Transmit(seconds);
    // Cleared only now, so that a key pressed between frames is seen throughout the next one.
    backPressed = escapePressed = false;
    // Gaps are closed here, after the frame's loops; doing it earlier would shift the indexes they
    // use.
    std::erase(components, nullptr);
}

void Scene::LoadPendingScene() {
    // The app starts here: before any of it reads a file, the folder is made whole.
    if (loadedScene.isEmpty())
        files.Recover();
    else
        Unload();
    // Emptied before the build: a design that fails is not tried again each frame, and a `Load`
    // called while building is kept for the next one.
    loadedScene = std::exchange(sceneToLoad, {});
    QQmlComponent source(&Screen().Engine(), Stage::DesignUrl(loadedScene));
    design.reset(Instantiate(source, Screen().Root()));
    Stage::Fill(design.get(), Screen().Root());
}

void Scene::Unload() {
    design.reset();
    // Replacing the parent object deletes the components that were made with `Add`.
    contents = std::make_unique<QObject>();
    deferred.clear();
}

QQuickItem* Scene::Instantiate(QQmlComponent& source, QQuickItem* parent) {
    const size_t firstNew = components.size();
    // A component declared inside QML brings the context in which its names resolve. One loaded
    // from a URL has none and gets the root context.
    QQmlContext* context = source.creationContext() ? source.creationContext() : Screen().Engine().rootContext();
    auto* item = qobject_cast<QQuickItem*>(source.isReady() ? source.beginCreate(context) : nullptr);
    if (item) {
        // The parent is set before completion because completion handlers use it, as
        // `Deferred::componentComplete` does with `parentItem()`.
        item->setParent(parent);
        item->setParentItem(parent);
        if (item->size().isEmpty() && !source.creationContext())
            item->setSize(parent->size());
        source.completeCreate();
    }
    if (!item || source.isError()) {
        delete item;
        throw std::runtime_error(source.errorString().toStdString());
    }
    WakeComponents(firstNew);
    return item;
}

void Scene::WakeComponents(size_t first) {
    using enum Component::eLife;
    // Two passes, so that all of these have woken before the first starts. `life` advances before
    // the call, so a nested `WakeComponents` does not call the same component twice, and one that
    // throws is not called again.
    CallComponents(first, [](Component& component) {
        if (component.life == Created) {
            component.life = Awake;
            component.Awake();
        }
    });
    CallComponents(first, [](Component& component) {
        if (component.life == Awake) {
            component.life = Started;
            component.Start();
        }
    });
}

void Scene::CallComponents(size_t first, const std::function<void(Component&)>& call) {
    // By index, since a call may add components.
    for (size_t index = first; index < components.size(); ++index) {
        // Guarded one by one, so a component that throws does not keep the rest from their turn.
        if (Component* component = components[index])
            Guarded("VelmorrinV2: Scene exception: {0}", [&] { call(*component); });
    }
}

void Scene::Unregister(Component* component) {
    // Leaves a gap instead of erasing, since a loop by index may be running.
    std::ranges::replace(components, component, nullptr);
    // One component may be remembered under several types, such as its own class and a base class.
    found.removeIf([&](const auto& entry) { return entry.value() == component; });
}

void Scene::Defer(Deferred* part) {
    deferred.emplace_back(part);
}

Component* Scene::Find(const QMetaObject& type) {
    if (Component* known = found.value(&type))
        return known;
    // Takes the first match in order of creation, subclasses included. `cast` gives null for a
    // gap, which is thus passed over.
    const auto match = std::ranges::find_if(components, [&](Component* component) { return type.cast(component); });
    return match == components.end() ? nullptr : *found.insert(&type, *match);
}

Component* Scene::Instance(const QMetaObject& type) {
    if (Component* component = Find(type))
        return component;
    // Parts are matched by exact class name, so a base class is found only if `provides` lists it
    // too.
    const auto part = std::ranges::find_if(
        deferred, [&](const auto& candidate) { return candidate && candidate->Provides(type.className()); });
    if (part != deferred.end())
        (*part)->Build();
    Component* component = Find(type);
    if (!component)
        Log::Error("There needs to be one active {0} in the scene.", type.className());
    return component;
}
