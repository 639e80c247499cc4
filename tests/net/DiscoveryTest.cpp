/*
 * Checks both sides of device discovery over real UDP on the loopback address: a host that answers
 * requests, and a device that looks for hosts. The scene runs the discovery component, while a
 * bare socket sends and reads the packed bytes of the other side, so the tests pin the wire format
 * as well as the behaviour. The socket is bound before anything is expected on it, and a wait for
 * a datagram steps the scene in the meantime.
 */
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include "net/discovery/MyNetworkDiscovery.h"
#include "platform/link/Link.h"
#include "platform/link/Message.h"
#include "rules/settings/Yatzy_Settings.h"
#include "support/TestScene.h"

namespace {

struct Idler : SharedObject {
    QString Tag() const override { return Link::PlayerTag; }
    const CallTable& Calls() const override { return none; }
    CallTable none;
};

/// One device, and a bare socket that plays the other.
class DiscoveryTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the settings enter the scene after the
    // discovery component.
    DiscoveryTest() { scene.Add<Yatzy_Settings>(); }

    /// Runs frames until `condition` holds. Datagrams take the machine's time, not the scene's.
    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        // After 60 seconds the loop gives up and the condition is read once more, so a missing
        // datagram gives false instead of a hang.
        for (const QDeadlineTimer deadline(60'000); !condition() && !deadline.hasExpired();)
            scene->Step(0);
        return condition();
    }

    // On a timeout the caller still gets a datagram, but an invalid one without data, so its own
    // comparison fails too.
    QNetworkDatagram NextDatagram() {
        EXPECT_TRUE(Until([&] { return other.hasPendingDatagrams(); }));
        return other.receiveDatagram();
    }

    void Ask(const QByteArray& request) {
        other.writeDatagram(request, LoopbackAddress(), scene.network.discoveryPort);
    }

    TestScene scene;
    MyNetworkDiscovery* discovery = scene.Add<MyNetworkDiscovery>();
    QUdpSocket other;
};

TEST_F(DiscoveryTest, AHostAnswersOnlyProperRequestsAndOnlyWhileItIsOpen) {
    scene->Network().SetTemplate(Link::PlayerTag, [] { return std::make_shared<Idler>(); });
    scene->Network().StartHost();
    discovery->Advertise();
    ASSERT_TRUE(other.bind(LoopbackAddress()));
    const QByteArray proper = wire::Pack(ProtocolMark, true, DiscoveryRequest{.Name = "Porch"});

    // Advertising alone is not enough: until NewConnectionsAllowed is set, even a proper request
    // stays unanswered.
    Ask(proper);
    scene.Wait(1);
    EXPECT_FALSE(other.hasPendingDatagrams());

    discovery->NewConnectionsAllowed = true;
    // The proper request goes last. An answer to one of these would come on top of the proper one
    // and leave a second datagram pending.
    for (const QByteArray& garbage :
         {QByteArray(""), QByteArray(2000, '\xFF'), proper.chopped(1), wire::Pack(ProtocolMark, false),
          wire::Pack(ProtocolMark, true, DiscoveryRequest{.Service = "velmorrin", .Name = "Porch"}),
          wire::Pack(ProtocolMark, true, DiscoveryRequest{.Name = QString(65, 'x')})})
        Ask(garbage);
    Ask(proper);

    const QString uri = scene->Network().ServerUri().toString();
    EXPECT_EQ(NextDatagram().data(),
              wire::Pack(ProtocolMark, true, QString("Kitchen"), QString("2.0.0"), uri, discovery->ServerId));
    EXPECT_FALSE(other.hasPendingDatagrams());
    EXPECT_THAT(scene.errors, testing::IsEmpty());
}

TEST_F(DiscoveryTest, ALookingDeviceKeepsAskingAndTrustsOnlyTheAddressThatAnswered) {
    ASSERT_TRUE(other.bind(LoopbackAddress(), scene.network.discoveryPort));
    QStringList found;
    QObject::connect(discovery, &MyNetworkDiscovery::OnDiscoveryFound,
                     [&](const DiscoveryResponse& response) { found << response.uri; });
    discovery->StartLooking();
    const QByteArray request =
        wire::Pack(ProtocolMark, true, QString("Velmorrin"), QString("Kitchen"), discovery->ServerId);
    EXPECT_EQ(NextDatagram().data(), request);
    scene.Wait(1.1);
    const QNetworkDatagram repeated = NextDatagram();
    EXPECT_EQ(repeated.data(), request);

    // Only the last has both the tcp scheme and a port. Its port 4321 is kept, but its host name
    // gives way to the address that the datagram came from.
    for (const char* uri : {"", "file:///etc", "tcp://porch", "tcp://porch.local:4321"}) {
        other.writeDatagram(wire::Pack(ProtocolMark, true, DiscoveryResponse{"Porch", "9", uri}),
                            repeated.senderAddress(), repeated.senderPort());
    }
    ASSERT_TRUE(Until([&] { return !found.isEmpty(); }));
    EXPECT_THAT(found, testing::ElementsAre("tcp://" + LoopbackAddress().toString() + ":4321"));
}

}  // namespace
