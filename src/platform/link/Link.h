#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/link/LinkSettings.h"
#include "platform/link/SharedObject.h"

class Connection;
class QTcpServer;

/// This device's place in a group of devices: alone, their host, or joined to one. It keeps the spawned objects and
/// carries their calls, reliably and in order. What arrives is handed over in `Receive`, and at no other time.
class Link : public QObject {
    Q_OBJECT

public:
    using Template = std::function<std::shared_ptr<SharedObject>()>;

    /// Every device, the host included, is given one object with this tag for as long as it is connected.
    static constexpr auto PlayerTag = "Player";
    static constexpr size_t MostJoinedDevices = 16;
    /// A connection holds a place from the moment it opens, so one that does not say hello in time is closed.
    static constexpr double GreetingLimit = 5;  // seconds

    explicit Link(LinkSettings settings);
    ~Link() override;

    const LinkSettings& Settings() const { return settings; }
    void SetTemplate(const QString& tag, Template make) { templates[tag] = std::move(make); }
    /// A host asks this about each device that connects, and refuses the device unless it holds.
    void SetAdmission(std::function<bool()> isOpen) { admits = std::move(isOpen); }

    bool IsServerActive() const { return server != nullptr; }
    /// On a host, and from the start of joining until the link ends.
    bool IsClientActive() const { return server || host; }

    /// Throws when there is no port to be had, or when this device is not alone.
    void StartHost();
    void StopHost();
    /// Empty unless this device hosts.
    QUrl ServerUri() const;
    static bool IsHostUri(const QUrl& uri);
    void Disconnect(ConnectionId device);

    /// Throws when this device is not alone, or `uri` is not that of a host. Any later failure is `ClientDisconnected`.
    void StartClient(const QUrl& uri);
    void StopClient();
    /// The frames that this device has had from its host since it began to join, empty ones included. The count stays
    /// after the link has ended, until the next join.
    quint64 FramesFromHost() const;

    /// On the host: gives the object an id, and every joined device a copy.
    void Spawn(const std::shared_ptr<SharedObject>& object, ConnectionId owner = ConnectionId::Own);
    void Unspawn(quint32 netId);

    SharedObject* Find(quint32 netId) const;
    /// The object that stands for this device, once it exists.
    SharedObject* LocalPlayer() const { return Find(localPlayerId); }

    /// The spawned objects of one class, oldest first.
    template <class T>
    std::vector<T*> Spawned() const {
        std::vector<T*> found;
        for (const auto& [id, object] : objects) {
            if (auto* match = dynamic_cast<T*>(object.get()))
                found.push_back(match);
        }
        return found;
    }

    /// At the start of a frame that lasts `seconds`.
    void Receive(double seconds);
    /// At its end.
    void Transmit(double seconds);

signals:
    /// On the host: a device has been let in, and is about to be given its object.
    void ServerConnected(const QString& address);
    /// On the host: a device is gone, and so is its object.
    void ServerDisconnected(const QString& address, const QString& reason);
    /// This device no longer hosts.
    void ServerStopped();
    /// The host has let this device in.
    void ClientConnected(const QString& address);
    /// This device is alone again, whether it left, was dropped or never got in.
    void ClientDisconnected(const QString& address, const QString& reason);

private:
    friend class SharedObject;

    /// A device as its host sees it.
    struct Guest {
        std::shared_ptr<Connection> connection;
        bool isAdmitted = false;
        double unadmittedFor = 0;  // seconds
    };

    void AcceptConnections();
    void ReceiveFromGuest(ConnectionId id, double seconds);
    void Admit(ConnectionId id, const QByteArray& hello);
    void RemoveGuest(ConnectionId id, const QString& reason);
    void SendToGuests(const std::function<QByteArray(ConnectionId)>& frameFor);

    void ReceiveFromHost(double seconds);
    void HandleHostMessage(wire::Reader message);
    void SpawnCopy(quint32 netId, const QString& tag, bool isOwn);
    void LeaveHost(const QString& reason);

    void RequireAlone() const;
    std::shared_ptr<SharedObject> Make(const QString& tag) const;
    void Start(const std::shared_ptr<SharedObject>& object);
    void Stop(quint32 netId);
    void StopAll();

    void Dispatch(SharedObject& object, const RemoteCall& call, const QByteArray& arguments);
    void HandleCall(wire::Reader& message, std::optional<ConnectionId> sender);
    void Run(SharedObject& object, const RemoteCall& call, wire::Reader arguments);

    LinkSettings settings;
    std::map<QString, Template> templates;
    std::function<bool()> admits = [] { return true; };

    std::unique_ptr<QTcpServer> server;
    std::map<ConnectionId, Guest> guests;
    quint32 lastConnectionId = 0;
    std::shared_ptr<Connection> host;
    quint64 framesFromLastHost = 0;

    // Shared, like the connections, because a call may end the link while it is being handled.
    std::map<quint32, std::shared_ptr<SharedObject>> objects;
    quint32 lastNetId = 0;
    quint32 localPlayerId = 0;
};
