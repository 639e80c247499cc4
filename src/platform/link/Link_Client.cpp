// A joined device's side of the link.
#include <QNetworkProxy>
#include <QTcpSocket>

#include "platform/link/Connection.h"
#include "platform/link/Link.h"
#include "platform/link/Message.h"
#include "platform/text/Log.h"

namespace {
// Far more than any honest host spawns.
constexpr size_t MostObjects = 64;
}  // namespace

// The checks come first, so a refused join changes nothing. IsHostUri admits only literal
// addresses, so no name lookup is needed.
void Link::StartClient(const QUrl& uri) {
    RequireAlone();
    wire::Require(IsHostUri(uri), "{0} is not a host", uri.toString());
    auto socket = std::make_unique<QTcpSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(QHostAddress(uri.host()), quint16(uri.port()));
    host = std::make_shared<Connection>(std::move(socket));
    framesFromLastHost = 0;
    // Sent while the socket is still connecting: the socket buffers it until the connection
    // stands. A failed attempt shows up later in Watch.
    host->Send(wire::Pack(eMessage::Hello, ProtocolMark));
}

void Link::StopClient() {
    LeaveHost("this device has left");
}

quint64 Link::FramesFromHost() const {
    return host ? host->FramesHeard() : framesFromLastHost;
}

void Link::ReceiveFromHost(double seconds) {
    // A handled message may leave the host and reset the member, so the loop works on its own
    // reference. After that, Receive yields nothing more.
    const std::shared_ptr<Connection> connection = host;
    if (!connection)
        return;
    while (const auto frame = connection->Receive()) {
        Guarded("VelmorrinV2: Link ignores a message from the host: {0}",
                [&] { HandleHostMessage(wire::Reader(*frame)); });
    }
    connection->Watch(seconds);
    // If a handler has already left this host, there is nothing left to report, and a newer link
    // must not be ended in its place.
    if (connection == host && !connection->IsOpen())
        LeaveHost(connection->EndReason());
}

void Link::HandleHostMessage(wire::Reader message) {
    switch (message.Take<eMessage>()) {
    case eMessage::Spawn: {
        const auto [netId, tag, isOwn] = message.TakeRest<quint32, QString, bool>();
        return SpawnCopy(netId, tag, isOwn);
    }
    case eMessage::Unspawn: {
        const auto [netId] = message.TakeRest<quint32>();
        // This device's own object stays until StopAll clears it on leaving.
        wire::Require(Find(netId) && netId != localPlayerId, "object {0} cannot be removed", netId);
        return Stop(netId);
    }
    case eMessage::Call: return HandleCall(message, std::nullopt);
    default: throw wire::Error("an unknown kind of message");
    }
}

void Link::SpawnCopy(quint32 netId, const QString& tag, bool isOwn) {
    // Id 0 means no object, as in localPlayerId, and a repeated id would replace a live object.
    // With 63 objects one more fits; with 64 none does.
    wire::Require(netId != 0 && !Find(netId) && objects.size() < MostObjects, "no room for object {0}", netId);
    wire::Require(!isOwn || (tag == PlayerTag && !LocalPlayer()), "object {0} cannot be this device's", netId);
    const std::shared_ptr<SharedObject> object = Make(tag);
    object->netId = netId;
    object->isOwnedHere = isOwn;
    // Receiving its own object is how a device learns that it was let in. Objects that the host
    // already had arrive and start before this signal.
    if (isOwn)
        emit ClientConnected(host->Address());
    Start(object);
}

void Link::LeaveHost(const QString& reason) {
    if (!host)
        return;
    const std::shared_ptr<Connection> connection = host;
    connection->End(reason);
    framesFromLastHost = connection->FramesHeard();
    StopAll();
    // Reset only after the objects have stopped, and before the signal, so that a slot may host or
    // join again at once.
    host.reset();
    emit ClientDisconnected(connection->Address(), reason);
}
