#pragma once

#include <QString>
#include <algorithm>

#include "platform/link/RemoteCall.h"

class Link;

/// Tells the devices of a host apart. The host's own device is `ConnectionId::Own`.
enum class ConnectionId : quint32 { Own = 0 };

/// An object that the host has spawned: every joined device has a copy under the same id, and calls travel between
/// them.
class SharedObject {
public:
    virtual ~SharedObject() = default;

    /// Names the template from which joined devices make their copies.
    virtual QString Tag() const = 0;
    virtual const CallTable& Calls() const = 0;

    quint32 NetID() const { return netId; }
    /// Whether this device owns the object. The host owns those that belong to no joined device.
    bool IsOwnedHere() const { return isOwnedHere; }
    /// Known on the host only.
    ConnectionId Owner() const { return owner; }

    /// Calls one of `Calls()` wherever its kind says. Where that is this very device, it runs at once.
    template <auto Method, class... Arguments>
    void Send(const Arguments&... arguments) {
        const auto call = std::ranges::find_if(Calls(), &RemoteCall::Is<Method>);
        Q_ASSERT(call != Calls().end());
        Dispatch(*call, Marshal<Method>::Pack(arguments...));
    }

    /// A host, being its own client too, runs both pairs.
    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    /// On the one object that stands for this device, after the other two starts.
    virtual void OnStartLocalPlayer() {}

    /// Comes before each call that is to run here. False passes the call over.
    virtual bool Accepts(const RemoteCall& /*call*/) { return true; }
    /// Once a frame, after the scene's components.
    virtual void LateUpdate(double /*seconds*/) {}

private:
    friend class Link;
    void Dispatch(const RemoteCall& call, const QByteArray& arguments);

    Link* link = nullptr;  // null unless spawned
    quint32 netId = 0;
    ConnectionId owner = ConnectionId::Own;
    bool isOwnedHere = false;
};
