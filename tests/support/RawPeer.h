/*
 * Plays one end of a connection by hand, so that a test can send well-formed messages as well as
 * broken ones. The methods build on each other: messages are packed into frames, frames get their
 * length in front, and the bytes go out.
 */
#pragma once

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

#include "platform/link/Message.h"
#include "platform/link/Wire.h"

/// A device that sends whatever bytes it likes.
class RawPeer {
public:
    explicit RawPeer(const QUrl& host) {
        socket->setProxy(QNetworkProxy::NoProxy);
        socket->connectToHost(host.host(), quint16(host.port()));
        socket->waitForConnected();
    }
    /// Plays the host of a device that has connected.
    explicit RawPeer(QTcpSocket* accepted) : socket(accepted) { socket->setParent(nullptr); }

    void SendBytes(const QByteArray& bytes) {
        socket->write(bytes);
        // Hands the bytes to the system at once, without waiting for the event loop.
        socket->flush();
    }
    void SendFrame(const QByteArray& frame) { SendBytes(wire::Pack(quint32(frame.size())) + frame); }
    void SayHello() { SendFrame(wire::Pack(eMessage::Hello, ProtocolMark)); }

    template <class... Arguments>
    void Call(quint32 netId, const QString& key, const Arguments&... arguments) {
        SendFrame(wire::Pack(eMessage::Call, netId, key, arguments...));
    }

    // The socket notices a disconnect only while its events are processed.
    bool IsDropped() const { return socket->state() == QAbstractSocket::UnconnectedState; }

private:
    // Sole owner of the socket, which is why an accepted one is detached from its parent.
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
};
