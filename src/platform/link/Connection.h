#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QTcpSocket;

/// Length-prefixed frames over one TCP socket. It keeps itself alive, and ends when the peer breaks the framing or
/// falls silent.
class Connection {
public:
    static constexpr qsizetype LargestFrame = qsizetype{16} * 1024;
    static constexpr double SilenceLimit = 10;  // seconds

    /// The socket may still be connecting.
    explicit Connection(std::unique_ptr<QTcpSocket> socket);
    ~Connection();

    void Send(const QByteArray& frame);
    /// The next whole frame that has arrived.
    std::optional<QByteArray> Receive();
    /// Once a frame, after receiving: notices a lost or silent peer.
    void Watch(double seconds);
    /// Does nothing when it has ended already.
    void End(const QString& reason);

    bool IsOpen() const { return !endReason; }
    /// Every whole frame that has arrived, the empty ones included.
    quint64 FramesHeard() const { return framesHeard; }
    QString EndReason() const { return endReason.value_or(QString()); }
    QString Address() const { return address; }

private:
    std::unique_ptr<QTcpSocket> socket;
    QString address;
    std::optional<QString> endReason;
    double sinceHeard = 0;
    quint64 framesHeard = 0;
    double sinceSent = 0;
};
