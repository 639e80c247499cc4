#pragma once

#include "net/discovery/DiscoveryMessages.h"
#include "platform/link/Discovery.h"

/// Finds the hosts of shared games, and on a host decides whether it can be found and joined.
class MyNetworkDiscovery : public Discovery, public Singleton<MyNetworkDiscovery> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Discovery::Discovery;

    void Start() override;

    /// A host answers requests and lets devices in only while this holds.
    bool NewConnectionsAllowed = false;
    /// This device's identity for as long as the app runs.
    qint64 ServerId = 0;

signals:
    void OnDiscoveryFound(const DiscoveryResponse& response);

private:
    QByteArray WriteRequest() override;
    std::optional<QByteArray> ReadRequest(wire::Reader message) override;
    void ReadAnswer(wire::Reader message, const QHostAddress& sender) override;

    DiscoveryRequest GetRequest() const;
    std::optional<DiscoveryResponse> ProcessClientRequest(const DiscoveryRequest& request) const;
    DiscoveryResponse ProcessRequest(const DiscoveryRequest& request) const;
    void ProcessResponse(DiscoveryResponse response, const QHostAddress& endpoint);
};
