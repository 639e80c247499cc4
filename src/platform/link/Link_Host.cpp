// The host's side of the link.
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/link/Connection.h"
#include "platform/link/Link.h"
#include "platform/link/Message.h"
#include "platform/text/Log.h"

namespace {

QByteArray SpawnFrame(const SharedObject& object, ConnectionId receiver) {
    // The last field depends on the receiver: for an object owned by device 3 it is true in the
    // frame to 3 and false in the others.
    return wire::Pack(eMessage::Spawn, object.NetID(), object.Tag(), object.Owner() == receiver);
}

}  // namespace

void Link::StartHost() {
    RequireAlone();
    // Made before listening, so that a missing template throws while this device is still alone.
    const std::shared_ptr<SharedObject> player = Make(PlayerTag);
    auto listener = std::make_unique<QTcpServer>();
    listener->setProxy(QNetworkProxy::NoProxy);
    if (!listener->listen(settings.bindAddress, settings.hostPort) && !listener->listen(settings.bindAddress))
        throw std::runtime_error(listener->errorString().toStdString());
    // Set before the spawn, which asserts that there is a server.
    server = std::move(listener);
    Spawn(player);
}

void Link::StopHost() {
    if (!server)
        return;
    // The server must outlast this loop and StopAll: Unspawn does nothing without it, and Stop
    // would skip OnStopServer.
    while (!guests.empty())
        RemoveGuest(guests.begin()->first, "hosting has stopped");
    StopAll();
    server.reset();
    emit ServerStopped();
}

QUrl Link::ServerUri() const {
    if (!server)
        return {};
    // Gives the port really taken, which differs from the one in the settings if that was in use.
    return {Format("tcp://{0}:{1}", server->serverAddress().toString(), server->serverPort())};
}

bool Link::IsHostUri(const QUrl& uri) {
    return uri.scheme() == "tcp" && !QHostAddress(uri.host()).isNull() && uri.port() > 0;
}

void Link::Disconnect(ConnectionId device) {
    RemoveGuest(device, "dropped by the host");
}

void Link::Spawn(const std::shared_ptr<SharedObject>& object, ConnectionId owner) {
    Q_ASSERT(server && !object->link);
    // Ids start at 1 and go on rising when hosting stops and starts again, so 0 stays free to mean
    // none.
    object->netId = ++lastNetId;
    object->owner = owner;
    object->isOwnedHere = owner == ConnectionId::Own;
    // The copies are announced before the hooks run, so a call that a hook sends finds its object
    // on the guests.
    SendToGuests([&](ConnectionId device) { return SpawnFrame(*object, device); });
    Start(object);
}

void Link::Unspawn(quint32 netId) {
    if (!server || !Find(netId))
        return;
    SendToGuests([&](ConnectionId) { return wire::Pack(eMessage::Unspawn, netId); });
    Stop(netId);
}

/// A device for which `frameFor` gives nothing is left out.
void Link::SendToGuests(const std::function<QByteArray(ConnectionId)>& frameFor) {
    // A Send that overflows the outbox ends the connection but leaves its entry for
    // ReceiveFromGuest to remove, so the map does not change under this loop.
    for (const auto& [id, guest] : guests) {
        if (const QByteArray frame = frameFor(id); guest.isAdmitted && !frame.isEmpty())
            guest.connection->Send(frame);
    }
}

void Link::AcceptConnections() {
    while (server && server->hasPendingConnections()) {
        std::unique_ptr<QTcpSocket> socket(server->nextPendingConnection());
        // Places count devices that have not said hello yet. When all 16 are taken, the socket is
        // destroyed at the end of this pass, which closes it.
        if (guests.size() < MostJoinedDevices)
            guests[ConnectionId(++lastConnectionId)].connection = std::make_shared<Connection>(std::move(socket));
    }
}

void Link::ReceiveFromGuest(ConnectionId id, double seconds) {
    if (!guests.contains(id))
        return;
    const std::shared_ptr<Connection> connection = guests.at(id).connection;
    // If a handler removes this guest, RemoveGuest also ends the connection. Receive then returns
    // nothing, and the lookup by id is not reached again.
    while (const auto frame = connection->Receive()) {
        Guarded("VelmorrinV2: Link ignores a message from a joined device: {0}", [&] {
            if (!guests.at(id).isAdmitted)
                return Admit(id, *frame);
            wire::Reader message(*frame);
            // Once admitted, a guest may send nothing but calls. Another hello is ignored and the
            // connection stays open.
            wire::Require(message.Take<eMessage>() == eMessage::Call, "not a call");
            HandleCall(message, id);
        });
    }
    connection->Watch(seconds);
    // Keep-alives do not count: only a hello earns the place.
    if (const auto guest = guests.find(id); guest != guests.end() && !guest->second.isAdmitted) {
        guest->second.unadmittedFor += seconds;
        if (guest->second.unadmittedFor > GreetingLimit)
            connection->End("no hello in time");
    }
    if (!connection->IsOpen())
        RemoveGuest(id, connection->EndReason());
}

void Link::Admit(ConnectionId id, const QByteArray& hello) {
    Guest& guest = guests.at(id);
    // The whole frame is compared, so a wrong kind, a wrong mark or extra bytes all end the
    // connection.
    if (hello != wire::Pack(eMessage::Hello, ProtocolMark))
        return guest.connection->End("another protocol");
    if (!admits())
        return guest.connection->End("no new devices are allowed");

    // Set first, because SendToGuests skips unadmitted guests and the new player's spawn must
    // reach this one. That player is not yet in the map, so the loop below does not send it twice.
    guest.isAdmitted = true;
    for (const auto& [netId, object] : objects)
        guest.connection->Send(SpawnFrame(*object, id));
    emit ServerConnected(guest.connection->Address());
    Spawn(Make(PlayerTag), id);
}

void Link::RemoveGuest(ConnectionId id, const QString& reason) {
    // Taken out first, so that the unspawns below are no longer sent to this device. The node
    // keeps the connection for its address.
    const auto entry = guests.extract(id);
    if (!entry)
        return;
    Connection& connection = *entry.mapped().connection;
    connection.End(reason);
    // A device that was never admitted has no object and was never announced, so it gets a log
    // line and no signal.
    if (!entry.mapped().isAdmitted) {
        Log::Line("VelmorrinV2: Link refuses {0}: {1}", connection.Address(), reason);
        return;
    }
    // Walks a copy, since Unspawn erases from the live map.
    for (const auto& [netId, object] : std::map(objects)) {
        if (object->owner == id)
            Unspawn(netId);
    }
    emit ServerDisconnected(connection.Address(), reason);
}
