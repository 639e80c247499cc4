#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

/// Stands on loopback between a device and its host, as the network does, and can stop carrying what the host sends.
/// It lives in the device's process, and moves while that device runs its frames.
class Relay : public QObject {
public:
    explicit Relay(const QUrl& host);

    /// Where the device joins.
    QUrl Uri() const;
    /// From now on, what the host sends is lost on the way. What the device sends still goes through.
    void SilenceHost() { carriesFromHost = false; }

private:
    void Connect();

    QUrl host;
    QTcpServer server;
    std::unique_ptr<QTcpSocket> device;
    std::unique_ptr<QTcpSocket> toHost;
    bool carriesFromHost = true;
};
