#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"

/// Declares a public pointer to a screen object, which the component's QML file must hand over by the same name.
#define SCREEN_OBJECT(Type, name)               \
    Q_PROPERTY(Type* name MEMBER name REQUIRED) \
public:                                         \
    Type* name = nullptr;

/// A piece of logic that lives in the scene. The scene calls components in the order in which they were created.
class Component : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    /// Once, when every object of the component's QML file exists.
    virtual void Awake() {}
    /// Once, after every component has woken and before this one's first frame.
    virtual void Start() {}
    /// Once a frame.
    virtual void Update() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

protected:
    /// Listens to a signal for as long as this component lives. `handler` is a member function or a callable, and takes
    /// all of the signal's arguments or none. What it throws is logged, and never unwinds through Qt.
    template <class Sender, class Owner, class... Arguments, class Handler>
    QMetaObject::Connection On(const Sender* sender, void (Owner::*signal)(Arguments...), Handler handler) {
        return connect(sender, signal, this, [this, handler](Arguments... arguments) {
            Guarded("VelmorrinV2: Handler exception: {0}", [&] { Call(handler, arguments...); });
        });
    }

private:
    friend class Scene;
    enum class eLife { Created, Awake, Started };

    template <class Handler, class... Arguments>
    void Call(const Handler& handler, const Arguments&... arguments) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Call(Bound(handler), arguments...);
        else if constexpr (std::is_invocable_v<Handler, Arguments...>)
            handler(arguments...);
        else
            handler();
    }

    template <class Self, class Method>
    auto Bound(Method Self::*method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    eLife life = eLife::Created;
};

/// Gives a component of which the scene has one its `Instance()`.
template <class T>
class Singleton {
public:
    /// The scene's one T, built now if its part of the screen was deferred. Logs an error when there is none.
    static T* Instance() { return static_cast<T*>(Scene::Current().Instance(T::staticMetaObject)); }

    /// The scene's one T if it exists already, else null. For a dialog that may never have been opened.
    static T* Existing() { return static_cast<T*>(Scene::Current().Find(T::staticMetaObject)); }
};
