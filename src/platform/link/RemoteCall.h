#pragma once

#include <QString>
#include <tuple>
#include <vector>

#include "platform/link/Wire.h"

class SharedObject;

/// Who sends a call on a shared object, and where it runs.
enum class eCall {
    Command,          // from the object's owner, on the host
    ClientCall,       // from the host, on every device but the owner
    ClientCallToAll,  // from the host, on every device
    TargetCall,       // from the host, on the owner
};

/// Turns the arguments of a member function into bytes, and bytes into a call of it.
template <auto Method>
struct Marshal;

template <class Object, class... Parameters, void (Object::*Method)(Parameters...)>
struct Marshal<Method> {
    static QByteArray Pack(const std::remove_cvref_t<Parameters>&... arguments) { return wire::Pack(arguments...); }

    static void Run(SharedObject& object, wire::Reader& arguments) {
        std::apply([&](const auto&... values) { (static_cast<Object&>(object).*Method)(values...); },
                   arguments.TakeRest<std::remove_cvref_t<Parameters>...>());
    }
};

/// A member function of a shared object that other devices may call, under a key that all devices agree on.
struct RemoteCall {
    template <auto Method>
    static RemoteCall Of(eCall kind, const QString& key) {
        return {kind, key, &Marshal<Method>::Run};
    }

    template <auto Method>
    bool Is() const {
        return run == &Marshal<Method>::Run;
    }

    eCall kind;
    QString key;
    void (*run)(SharedObject& object, wire::Reader& arguments);
};

using CallTable = std::vector<RemoteCall>;
