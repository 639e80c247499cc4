#include "platform/link/Connection.h"

#include <QTcpSocket>

#include "platform/link/Wire.h"

namespace {
constexpr double KeepAliveInterval = 1;  // seconds
constexpr qsizetype PrefixSize = sizeof(quint32);
// These bound the work that a flooding peer causes in one frame, and the memory spent on one that never reads.
constexpr qint64 LargestInbox = qint64{256} * 1024;
constexpr qint64 LargestOutbox = qint64{8} * 1024 * 1024;
}  // namespace

Connection::Connection(std::unique_ptr<QTcpSocket> tcp)
    : socket(std::move(tcp)),
      address(socket->peerName().isEmpty() ? socket->peerAddress().toString() : socket->peerName()) {
    socket->setParent(nullptr);
    socket->setReadBufferSize(LargestInbox);
    const auto sendAtOnce = [this] { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); };
    QObject::connect(socket.get(), &QTcpSocket::connected, sendAtOnce);
    sendAtOnce();
}

Connection::~Connection() = default;

void Connection::Send(const QByteArray& frame) {
    if (!IsOpen() || socket->state() == QAbstractSocket::UnconnectedState)
        return;
    socket->write(wire::Pack(quint32(frame.size())) + frame);
    // Now, so that the peer need not wait for the rest of this device's frame.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->flush();
    sinceSent = 0;
    if (socket->bytesToWrite() > LargestOutbox)
        End("the peer does not read");
}

std::optional<QByteArray> Connection::Receive() {
    while (IsOpen() && socket->bytesAvailable() >= PrefixSize) {
        const qsizetype length = wire::Reader(socket->peek(PrefixSize)).Take<quint32>();
        if (length > LargestFrame)
            End(Format("a frame of {0} bytes", length));
        if (!IsOpen() || socket->bytesAvailable() < PrefixSize + length)
            break;
        sinceHeard = 0;
        ++framesHeard;
        socket->skip(PrefixSize);
        if (length > 0)  // an empty frame only says that the peer is alive
            return socket->read(length);
    }
    return std::nullopt;
}

void Connection::Watch(double seconds) {
    sinceHeard += seconds;
    sinceSent += seconds;
    if (socket->state() == QAbstractSocket::UnconnectedState)
        End(socket->errorString());
    else if (sinceHeard > SilenceLimit)
        End("the peer is silent");
    else if (sinceSent >= KeepAliveInterval)
        Send({});
}

void Connection::End(const QString& reason) {
    if (!IsOpen())
        return;
    endReason = reason;
    socket->abort();
}
