// What a host and a joined device have in common: the spawned objects and their calls.
#include "platform/link/Link.h"

#include <QTcpServer>

#include "platform/link/Connection.h"
#include "platform/link/Message.h"
#include "platform/text/Log.h"

namespace {
constexpr auto HookFailed = "VelmorrinV2: Link exception in a shared object: {0}";
}

Link::Link(LinkSettings settings) : settings(std::move(settings)) {}

Link::~Link() {
    // Objects are shared and may outlive the link, so their pointer back to it is cleared. No stop
    // hook runs here.
    for (const auto& [id, object] : objects)
        object->link = nullptr;
}

void Link::Receive(double seconds) {
    AcceptConnections();
    // Walks a copy, because handling a frame can remove guests. ReceiveFromGuest looks each id up
    // again in the live map.
    for (const auto& [id, guest] : std::map(guests))
        ReceiveFromGuest(id, seconds);
    ReceiveFromHost(seconds);
}

void Link::Transmit(double seconds) {
    // The copy keeps every object alive and the loop valid while a LateUpdate spawns or unspawns.
    // An object spawned during the pass waits for the next one.
    for (const auto& entry : std::map(objects))
        Guarded(HookFailed, [&] { entry.second->LateUpdate(seconds); });
}

void Link::RequireAlone() const {
    if (IsClientActive())
        throw std::logic_error("this device already hosts or is joined");
}

SharedObject* Link::Find(quint32 netId) const {
    const auto entry = objects.find(netId);
    return entry == objects.end() ? nullptr : entry->second.get();
}

std::shared_ptr<SharedObject> Link::Make(const QString& tag) const {
    wire::Require(templates.contains(tag), "no template for an object");
    return templates.at(tag)();
}

// The caller has set netId and isOwnedHere. The object is registered before its hooks run, so that
// they can already find it, and LocalPlayer() too.
void Link::Start(const std::shared_ptr<SharedObject>& object) {
    const bool isLocalPlayer = object->isOwnedHere && object->Tag() == PlayerTag;
    object->link = this;
    objects[object->netId] = object;
    if (isLocalPlayer)
        localPlayerId = object->netId;
    Guarded(HookFailed, [&] {
        if (server)
            object->OnStartServer();
        object->OnStartClient();
        if (isLocalPlayer)
            object->OnStartLocalPlayer();
    });
}

void Link::Stop(quint32 netId) {
    // Taking the entry out first means that a hook which stops the same id again finds nothing.
    // The extracted node keeps the object alive until its hooks have run.
    const auto entry = objects.extract(netId);
    if (!entry)
        return;
    SharedObject& object = *entry.mapped();
    object.link = nullptr;
    Guarded(HookFailed, [&] {
        object.OnStopClient();
        if (server)
            object.OnStopServer();
    });
}

void Link::StopAll() {
    // Goes from the highest id down, so 1, 2, 5 stop as 5, 2, 1. Fetching the last entry anew each
    // time lets a hook remove other objects.
    while (!objects.empty())
        Stop(objects.rbegin()->first);
    localPlayerId = 0;
}

void Link::Dispatch(SharedObject& object, const RemoteCall& call, const QByteArray& arguments) {
    const QByteArray frame = wire::Pack(eMessage::Call, object.netId, call.key) + arguments;
    const bool maySend = call.kind == eCall::Command ? object.isOwnedHere : IsServerActive();
    // Connection::Receive ends the link on a longer frame, so an oversized call is dropped here
    // instead of costing the connection.
    if (!maySend || frame.size() > Connection::LargestFrame) {
        Log::Error("VelmorrinV2: Link cannot send {0}", call.key);
        return;
    }
    // A joined device gets this far only with a command, which runs on the host and not here.
    if (host) {
        host->Send(frame);
        return;
    }

    const auto reaches = [&](ConnectionId device) {
        // With an object owned by device 3 and guests 1 and 3, a ClientCall reaches the host and
        // 1, a TargetCall only 3. A command sent on the host has the host as owner, so it runs
        // only here.
        return call.kind == eCall::ClientCallToAll || (device == object.owner) == (call.kind != eCall::ClientCall);
    };
    // The others first, so that whatever the host sends in response arrives after its cause.
    SendToGuests([&](ConnectionId device) { return reaches(device) ? frame : QByteArray(); });
    if (reaches(ConnectionId::Own))
        Run(object, call, wire::Reader(arguments));
}

/// `sender` is the joined device that the call came from; without one it came from the host.
void Link::HandleCall(wire::Reader& message, std::optional<ConnectionId> sender) {
    const auto netId = message.Take<quint32>();
    const auto key = message.Take<QString>();
    SharedObject* object = Find(netId);
    wire::Require(object, "a call on the unknown object {0}", netId);
    // Calls() has to return the same table each time, since the iterator is compared with the end
    // of a second call.
    const auto call = std::ranges::find(object->Calls(), key, &RemoteCall::key);
    wire::Require(call != object->Calls().end(), "the unknown call {0}", key.left(80));
    // Commands need a sender and all other kinds must have none, so a guest cannot send a
    // ClientCall, nor the host a command.
    wire::Require((call->kind == eCall::Command) == sender.has_value(), "{0} in the wrong direction", key);
    wire::Require(!sender || sender == object->owner, "{0} on another device's object", key);
    Run(*object, *call, message);
}

void Link::Run(SharedObject& object, const RemoteCall& call, wire::Reader arguments) {
    // The call may unspawn this object or end the link. This reference holds the object until the
    // error below has read its id.
    const std::shared_ptr<SharedObject> keptAlive = objects.at(object.netId);
    try {
        if (object.Accepts(call))
            call.run(object, arguments);
    } catch (const std::exception& error) {
        Log::Error("VelmorrinV2: {0} [Netid = {1}, Exception = {2}]", call.key, object.netId, error.what());
    }
}
