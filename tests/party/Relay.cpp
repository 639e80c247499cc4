/*
 * Listens on a loopback port of its own, opens a second connection to the host when the device
 * arrives, and copies bytes between the two.
 */
#include "party/Relay.h"

#include <QNetworkProxy>

#include "platform/text/Format.h"

#include "support/Loopback.h"

Relay::Relay(const QUrl& host) : host(host) {
    server.setProxy(QNetworkProxy::NoProxy);
    server.listen(LoopbackAddress());
    connect(&server, &QTcpServer::newConnection, this, &Relay::Connect);
}

QUrl Relay::Uri() const {
    return QUrl(Format("tcp://{0}:{1}", server.serverAddress().toString(), server.serverPort()));
}

void Relay::Connect() {
    device.reset(server.nextPendingConnection());
    // The server is the parent of the sockets it hands out and would delete this one too, so
    // `device` must be its sole owner.
    device->setParent(nullptr);
    toHost = std::make_unique<QTcpSocket>();
    toHost->setProxy(QNetworkProxy::NoProxy);
    toHost->connectToHost(QHostAddress(host.host()), quint16(host.port()));
    connect(device.get(), &QTcpSocket::readyRead, this, [this] {
        toHost->write(device->readAll());
        toHost->flush();
    });
    connect(toHost.get(), &QTcpSocket::readyRead, this, [this] {
        // Read even when silenced, so that these bytes are dropped.
        const QByteArray bytes = toHost->readAll();
        if (carriesFromHost) {
            device->write(bytes);
            device->flush();
        }
    });
    connect(device.get(), &QTcpSocket::disconnected, toHost.get(), &QTcpSocket::abort);
}
