#include "platform/link/Discovery.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QUdpSocket>

#include "platform/link/Link.h"
#include "platform/link/Message.h"

namespace {

constexpr qint64 LargestDatagram = 1024;
constexpr int MostDatagramsPerFrame = 64;

const LinkSettings& Settings() {
    return Scene::Current().Network().Settings();
}

/// Each interface gets its own address, since the general one needs a default route and leaves by that alone.
QList<QHostAddress> BroadcastAddresses() {
    // Loopback is not flagged for broadcast, yet this reaches every copy of the app on this machine.
    QList<QHostAddress> addresses{QHostAddress("127.255.255.255")};
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!adapter.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            // Worked out from the mask: an interface need not have been told its broadcast address.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.prefixLength() < 31)
                addresses << QHostAddress(entry.ip().toIPv4Address() | ~entry.netmask().toIPv4Address());
        }
    }
    return addresses;
}

}  // namespace

Discovery::Discovery(QObject* parent) : Component(parent) {}

Discovery::~Discovery() = default;

void Discovery::StartLooking() {
    // From a port of its own: an answer to the shared port would reach just one of the programs on it.
    Open(0);
    isLooking = true;
    Broadcast();
}

void Discovery::Advertise() {
    Open(Settings().discoveryPort);
}

void Discovery::Stop() {
    socket.reset();
    isLooking = false;
}

void Discovery::Open(quint16 port) {
    Stop();
    auto opened = std::make_unique<QUdpSocket>();
    opened->setProxy(QNetworkProxy::NoProxy);
    const auto mode = port ? QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint : QUdpSocket::DontShareAddress;
    if (!opened->bind(Settings().bindAddress, port, mode))
        throw std::runtime_error(opened->errorString().toStdString());
    socket = std::move(opened);
}

void Discovery::Update() {
    if (isLooking && Scene::Current().Time() >= nextRequestTime)
        Broadcast();
    for (int count = 0; count < MostDatagramsPerFrame && socket && socket->hasPendingDatagrams(); ++count) {
        try {
            ReceiveOne();
        } catch (const wire::Error&) {
            continue;  // anyone may send anything to this port, so it is not worth a line in the log
        }
    }
}

void Discovery::Broadcast() {
    nextRequestTime = Scene::Current().Time() + RequestInterval;
    const QByteArray request = wire::Pack(ProtocolMark) + WriteRequest();
    const auto& targets = Settings().broadcastTargets;
    for (const QHostAddress& target : targets ? *targets : BroadcastAddresses())
        socket->writeDatagram(request, target, Settings().discoveryPort);
}

void Discovery::ReceiveOne() {
    const QNetworkDatagram datagram = socket->receiveDatagram(LargestDatagram);
    wire::Reader message(datagram.data());
    wire::Require(message.Take<quint32>() == ProtocolMark, "another protocol");
    if (isLooking)
        ReadAnswer(message, datagram.senderAddress());
    else if (const auto answer = ReadRequest(message))
        socket->writeDatagram(wire::Pack(ProtocolMark) + *answer, datagram.senderAddress(), datagram.senderPort());
}
