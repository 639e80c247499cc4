#pragma once

#include <QHostAddress>
#include <memory>
#include <optional>

#include "platform/link/Wire.h"
#include "platform/scene/Component.h"

class QUdpSocket;

/// Finds hosts by UDP broadcast. A device either looks, repeating its request, or advertises, answering those of
/// others.
class Discovery : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr double RequestInterval = 1;  // seconds

    explicit Discovery(QObject* parent = nullptr);
    ~Discovery() override;

    /// Each ends whatever went before it. The first two throw when there is no socket to be had.
    void StartLooking();
    void Advertise();
    void Stop();

    void Update() override;

protected:
    virtual QByteArray WriteRequest() = 0;
    /// Gives the answer, if there is to be one. Both readers may throw a `wire::Error`: the datagram is then ignored.
    virtual std::optional<QByteArray> ReadRequest(wire::Reader request) = 0;
    virtual void ReadAnswer(wire::Reader answer, const QHostAddress& sender) = 0;

private:
    void Open(quint16 port);
    void Broadcast();
    void ReceiveOne();

    std::unique_ptr<QUdpSocket> socket;
    bool isLooking = false;
    double nextRequestTime = 0;
};
