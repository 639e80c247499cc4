/*
 * Runs a host and two clients in one process, joined by real sockets, and checks what each of them
 * hears, holds and loses. A test speaks through a node's Talker: Say sends a command to the host's
 * copy, which passes the text to the other devices, where it lands in their heard lists. Nothing
 * moves until Frame pumps the event loop and the links, so tests wait with Until for a condition
 * or with Settle for all earlier calls to arrive. RawPeer sends bytes by hand, for peers that
 * break the rules. The last two tests need no link: one plays poses through a PoseSmoother, the
 * other pins down the bytes of packed values.
 */
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <cmath>

#include "platform/link/Connection.h"
#include "platform/link/Link.h"
#include "platform/link/SharedBody.h"
#include "support/RawPeer.h"
#include "support/TestScene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A device's object, which notes what it is told.
class Talker : public SharedObject {
public:
    explicit Talker(QStringList& heard) : heard(heard) {}

    QString Tag() const override { return Link::PlayerTag; }
    const CallTable& Calls() const override {
        // The table is static because a reference to it is returned. It gives each method its kind
        // of call and its name on the wire, which need not be the C++ name: RpcSay travels as
        // "Said".
        static const CallTable calls = {RemoteCall::Of<&Talker::CmdSay>(eCall::Command, "Say"),
                                        RemoteCall::Of<&Talker::RpcSay>(eCall::ClientCall, "Said"),
                                        RemoteCall::Of<&Talker::RpcShout>(eCall::ClientCallToAll, "Shout"),
                                        RemoteCall::Of<&Talker::TargetWhisper>(eCall::TargetCall, "Whisper")};
        return calls;
    }

    // Runs on the host's copy of the object. The ClientCall it sends passes over the device that
    // owns the object, so a speaker does not hear itself.
    void CmdSay(const QString& text) { Send<&Talker::RpcSay>(text); }
    void RpcSay(const QString& text) { heard << text; }
    void RpcShout() { heard << "shout"; }
    void TargetWhisper() { heard << "whisper"; }

private:
    // Refers to the list of the Node that made this object, so what is heard outlives the object
    // and can be checked after it has gone.
    QStringList& heard;
};

// Stands in for a moving body: a test writes pose on the host's ball, and the link shows poses on
// the copies through ShowPose.
class Ball : public SharedBody {
public:
    QString Tag() const override { return "Ball"; }
    bool IsAttached() const override { return isAttached; }
    Pose CurrentPose() const override { return pose; }
    void ShowPose(const Pose& shown) override { pose = shown; }

    Pose pose;
    bool isAttached = true;
};

struct Node {
    Node() {
        // The templates are set before the link starts, because joining already makes player
        // objects through them.
        link.SetTemplate(Link::PlayerTag, [this] { return std::make_shared<Talker>(heard); });
        link.SetTemplate("Ball", [] { return std::make_shared<Ball>(); });
        // Counts how often this node has lost its host, whether by its own StopClient, by the
        // host's end, by silence or by a failed join.
        QObject::connect(&link, &Link::ClientDisconnected, [this] { ++timesAlone; });
    }

    // Needs a LocalPlayer, so the node must have joined before it may speak.
    void Say(const QString& text) const { link.LocalPlayer()->Send<&Talker::CmdSay>(text); }
    // The number of players this node knows of, its own included. With the host, Anna and Bert
    // joined it is 3 on each node.
    size_t Devices() const { return link.Spawned<Talker>().size(); }

    // These two stand before link and so are destroyed after it: the templates and the slot above
    // write to them for as long as the link lives.
    QStringList heard;
    int timesAlone = 0;
    Link link{LoopbackSettings()};
};

/// A host and two joined devices on real sockets. Their clocks stand still unless a test moves them.
class LinkTest : public testing::Test {
protected:
    void SetUp() override {
        host.link.StartHost();
        // The clients join one after the other, and the host must already run, as its address is
        // known from ServerUri.
        for (Node* node : {&anna, &bert}) {
            node->link.StartClient(host.link.ServerUri());
            ASSERT_TRUE(Until([&] { return node->link.LocalPlayer(); }));
        }
        // Once this returns, each device has heard the others, which takes a copy of every player
        // everywhere. The heard lists are empty again too.
        Settle();
    }

    // Events come first so that the sockets have delivered before Receive looks. The host takes
    // its turn before the clients, so what a client transmits is seen by the host in the next
    // frame at the earliest.
    void Frame(double seconds = 0) {
        for (Node* node : {&host, &anna, &bert}) {
            QCoreApplication::processEvents();
            node->link.Receive(seconds);
            node->link.Transmit(seconds);
        }
    }

    [[nodiscard]] bool Until(const std::function<bool()>& condition) {
        // The minute is real time, while the frames pass zero seconds to the links. Waiting here
        // therefore never brings a link nearer to its own time limits.
        for (const QDeadlineTimer deadline(60'000); !deadline.hasExpired(); Frame()) {
            if (condition())
                return true;
        }
        return false;
    }

    /// Calls keep their order, so once each device's word has gone round, so has all that went before it.
    void Settle() {
        for (const Node* speaker : {&anna, &bert, &host}) {
            speaker->Say("over");
            // The speaker is left out, since its own word does not come back to it. removeOne
            // takes the word out again, so heard keeps just what the test itself has caused.
            for (Node* node : {&host, &anna, &bert})
                ASSERT_TRUE(node == speaker || Until([&] { return node->heard.removeOne("over"); }));
        }
    }

    /// Lets one more device in, and gives the id of its object.
    quint32 LetIn(RawPeer& peer) {
        const size_t before = host.Devices();
        peer.SayHello();
        EXPECT_TRUE(Until([&] { return host.Devices() == before + 1; }));
        // Relies on Spawned listing the newest object last.
        return host.link.Spawned<Talker>().back()->NetID();
    }

    // Stands before the nodes, so it is made before their links and outlives them. Its errors list
    // holds what was logged meanwhile.
    TestScene scene;
    Node host;
    Node anna;
    Node bert;
};

TEST_F(LinkTest, EachKindOfCallReachesItsDevicesOnce) {
    anna.Say("Åsa");
    // Without this wait the words of Anna and the host could reach Bert in either order.
    Settle();
    host.Say("host");
    // An object has the same NetID on each device. Calls to clients go out from the host's copy: a
    // ClientCallToAll reaches the owner as well, a TargetCall reaches the owner alone.
    SharedObject* annaOnHost = host.link.Find(anna.link.LocalPlayer()->NetID());
    annaOnHost->Send<&Talker::RpcShout>();
    annaOnHost->Send<&Talker::TargetWhisper>();
    Settle();

    EXPECT_THAT(host.heard, ElementsAre("Åsa", "shout"));
    EXPECT_THAT(anna.heard, ElementsAre("host", "shout", "whisper"));
    EXPECT_THAT(bert.heard, ElementsAre("Åsa", "host", "shout"));
    EXPECT_THAT(scene.errors, IsEmpty());
}

TEST_F(LinkTest, ObjectsGoWithTheirDevicesAndAllEndWithTheHost) {
    EXPECT_EQ(anna.Devices(), 3U);
    anna.Say("goodbye");
    // The goodbye is not waited for, so StopClient has to send what is still queued before it
    // closes. Anna's objects must be gone at once, without another frame.
    anna.link.StopClient();
    EXPECT_EQ(anna.Devices(), 0U);
    ASSERT_TRUE(Until([&] { return bert.Devices() == 2; }));
    EXPECT_THAT(bert.heard, ElementsAre("goodbye"));

    // Read while the host still runs, for the attempt to join further down.
    const QUrl uri = host.link.ServerUri();
    host.link.StopHost();
    ASSERT_TRUE(Until([&] { return bert.timesAlone == 1; }));
    EXPECT_FALSE(bert.link.IsClientActive() || host.link.IsClientActive());

    anna.link.StartClient(uri);
    // The first count came from StopClient above, the second comes from finding no host at the
    // address.
    EXPECT_TRUE(Until([&] { return anna.timesAlone == 2; }));
}

TEST_F(LinkTest, AClosedHostRefusesNewDevicesAndKeepsTheOld) {
    host.link.SetAdmission([] { return false; });
    RawPeer late(host.link.ServerUri());
    late.SayHello();
    ASSERT_TRUE(Until([&] { return late.IsDropped(); }));
    Settle();
    EXPECT_EQ(bert.Devices(), 3U);
}

TEST_F(LinkTest, ASecondHostOnTheMachineTakesAnotherPort) {
    LinkSettings settings = LoopbackSettings();
    settings.hostPort = quint16(host.link.ServerUri().port());
    Link second(settings);
    // A host has a player of its own, so it needs this template too. Which list its Talker writes
    // to does not matter here.
    second.SetTemplate(Link::PlayerTag, [&] { return std::make_shared<Talker>(host.heard); });
    second.StartHost();
    EXPECT_NE(second.ServerUri().port(), settings.hostPort);
}

TEST_F(LinkTest, BadMessagesAreLoggedAndChangeNothing) {
    RawPeer peer(host.link.ServerUri());
    const quint32 own = LetIn(peer);
    const QString text = "forged";
    const QString say = "Say";
    // Each frame is wrong in one way: an unknown kind, a client that unspawns, a call cut short,
    // an unknown object or method, a client call sent as a command, two objects of other devices,
    // a byte too many, and two impossible text lengths. The last is -2 because -1 is the valid
    // length of a null string.
    const QByteArray frames[] = {
        wire::Pack(quint8(99)),
        wire::Pack(eMessage::Unspawn, own),
        wire::Pack(eMessage::Call, own),
        wire::Pack(eMessage::Call, 999U, say, text),
        wire::Pack(eMessage::Call, own, QString("Unknown"), text),
        wire::Pack(eMessage::Call, own, QString("Said"), text),
        wire::Pack(eMessage::Call, anna.link.LocalPlayer()->NetID(), say, text),
        wire::Pack(eMessage::Call, host.link.LocalPlayer()->NetID(), say, text),
        wire::Pack(eMessage::Call, own, say, text, true),
        wire::Pack(eMessage::Call, own, say, 0x7FFFFFFF),
        wire::Pack(eMessage::Call, own, say, -2),
    };
    for (const QByteArray& frame : frames)
        peer.SendFrame(frame);

    // A frame may arrive in pieces.
    const QByteArray honest = wire::Pack(wire::Pack(eMessage::Call, own, say, QString("honest")));
    // The outer Pack has put the length in front that SendFrame would otherwise add. {1, byte}
    // means one repetition of byte, and the frame after each lets the host meet every possible
    // split.
    for (const char byte : honest) {
        peer.SendBytes({1, byte});
        Frame();
    }
    // Calls keep their order, so when Bert has heard something, the host has dealt with all the
    // bad frames before it. That the honest call still gets through shows that none of them cost
    // the peer its connection.
    ASSERT_TRUE(Until([&] { return !bert.heard.isEmpty(); }));
    EXPECT_THAT(host.heard, ElementsAre("honest"));
    EXPECT_THAT(bert.heard, ElementsAre("honest"));
    EXPECT_EQ(scene.errors.size(), std::ssize(frames));
}

TEST_F(LinkTest, APeerThatBreaksTheFramingIsDroppedAndTheOthersGoOn) {
    RawPeer browser(host.link.ServerUri());
    // Read as a little-endian length, the four bytes of "GET " give 542,393,671, which no frame
    // may have.
    browser.SendBytes("GET / HTTP/1.1\r\n\r\n");
    RawPeer newer(host.link.ServerUri());
    newer.SendFrame(wire::Pack(eMessage::Hello, ProtocolMark + 1));
    RawPeer greedy(host.link.ServerUri());
    LetIn(greedy);
    // This peer has joined properly and sends a length without any content. It must be dropped on
    // the length alone, not after waiting for the rest.
    greedy.SendBytes(wire::Pack(quint32(Connection::LargestFrame + 1)));

    ASSERT_TRUE(Until([&] { return browser.IsDropped() && newer.IsDropped() && greedy.IsDropped(); }));
    Settle();
    EXPECT_EQ(bert.Devices(), 3U);
}

TEST_F(LinkTest, ASilentPeerIsDroppedAfterTenSecondsButAnIdleOneStays) {
    RawPeer silent(host.link.ServerUri());
    LetIn(silent);
    // Thirty seconds in steps of a tenth. At 9.5 seconds the silent peer is still the fourth
    // device, at 10.5 it has gone. Anna and Bert say nothing either, but their links keep
    // themselves alive.
    for (int tenths = 1; tenths <= 300; ++tenths) {
        Frame(0.1);
        if (tenths == 95 || tenths == 105) {
            EXPECT_EQ(host.Devices(), tenths == 95 ? 4U : 3U);
        }
    }
    EXPECT_EQ(anna.timesAlone + bert.timesAlone, 0);

    // Takes in whatever has already arrived, so that the next call sees 10.5 seconds pass with
    // nothing new from the host.
    anna.link.Receive(0);
    anna.link.Receive(10.5);
    EXPECT_EQ(anna.timesAlone, 1);
}

TEST_F(LinkTest, ADeviceCountsTheFramesOfItsHostEmptyOnesIncludedAndKeepsTheCountUntilItJoinsAgain) {
    const quint64 before = anna.link.FramesFromHost();
    Frame(1.1);  // long enough for the host to say that it is alive, and nothing more
    ASSERT_TRUE(Until([&] { return anna.link.FramesFromHost() == before + 1; }));

    anna.link.Receive(10.5);
    EXPECT_EQ(anna.timesAlone, 1);
    EXPECT_EQ(anna.link.FramesFromHost(), before + 1);
    // Joining again sets the count back at once, before any frame of the new connection.
    anna.link.StartClient(host.link.ServerUri());
    EXPECT_EQ(anna.link.FramesFromHost(), 0U);
}

TEST_F(LinkTest, ConnectionsThatNeverGreetLeaveTheirPlacesToADeviceThatDoes) {
    RawPeer idle(host.link.ServerUri());
    LetIn(idle);
    std::vector<std::unique_ptr<RawPeer>> mute;
    // With <= there is one connection more than there are places, so unless they are dropped no
    // later device could get in.
    for (size_t place = 0; place <= Link::MostJoinedDevices; ++place)
        mute.push_back(std::make_unique<RawPeer>(host.link.ServerUri()));
    const auto allDropped = [&] { return std::ranges::all_of(mute, &RawPeer::IsDropped); };

    // Empty frames only say that a peer is alive; they are no greeting.
    for (double waited = 0; waited < Link::GreetingLimit + 0.2; waited += 0.1) {
        // Keeps the silence limit out of the test: all these peers are heard in each frame, so the
        // mute ones can fall only to the greeting limit.
        idle.SendFrame({});
        for (const auto& peer : mute)
            peer->SendFrame({});
        Frame(0.1);
    }
    ASSERT_TRUE(Until(allDropped));
    EXPECT_EQ(host.Devices(), 4U) << "a device that only keeps itself alive stays";

    RawPeer late(host.link.ServerUri());
    LetIn(late);
    EXPECT_EQ(host.Devices(), 5U);
    EXPECT_EQ(anna.timesAlone + bert.timesAlone, 0);
}

TEST_F(LinkTest, AttachedCopiesFollowTheHostsBodyAndRefuseImpossiblePoses) {
    const auto ball = std::make_shared<Ball>();
    host.link.Spawn(ball);
    Settle();
    // Plain pointers to objects that the links hold; they are used only until the Unspawn below.
    const Ball* following = anna.link.Spawned<Ball>().at(0);
    Ball* detached = bert.link.Spawned<Ball>().at(0);
    detached->isAttached = false;

    for (int frame = 1; frame <= 60; ++frame) {
        // The ball moves one unit a frame up to 30 and then rests for 30 frames, which gives the
        // delayed copy time to arrive exactly. At frame 20 the copy may show 12 to 18, as it
        // trails the host on purpose.
        ball->pose = {{float(std::min(frame, 30)), 0, 0}, QQuaternion::fromAxisAndAngle(0, 1, 0, 40)};
        Frame(1.0 / 60);
        Settle();
        if (frame == 20) {
            EXPECT_NEAR(following->pose.position.x(), 15, 3);
        }
    }
    EXPECT_EQ(following->pose, ball->pose);
    EXPECT_EQ(detached->pose, Pose());

    const Pose sound{{1, 2, 3}, {}};
    // The sound pose goes first and sets what the copy must keep. The others have a position that
    // is no number, one absurdly far away, and a rotation of length zero.
    for (const Pose& pose : {sound, Pose{{NAN, 0, 0}, {}}, Pose{{1e30F, 0, 0}, {}}, Pose{{}, {0, 0, 0, 0}}}) {
        ball->pose = pose;
        // Shows the pose on the copies without smoothing: Settle passes no time, and the copy must
        // be there already.
        ball->Teleport();
        Settle();
        EXPECT_EQ(following->pose, sound);
    }

    host.link.Unspawn(ball->NetID());
    Settle();
    EXPECT_THAT(anna.link.Spawned<Ball>(), IsEmpty());
}

TEST(PoseSmootherTest, PosesThatArriveInBunchesPlayAsOneEvenMovement) {
    PoseSmoother smoother;
    int sent = 0;
    float shown = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        // The body moves one unit a frame. Its poses are two frames apart, and arrive two at a time.
        for (; frame % 4 == 0 && sent < frame; sent += 2)
            smoother.Add({{float(sent + 2), 0, 0}, {}}, 2.0 / 60);
        const float step = smoother.Advance(1.0 / 60).position.x() - shown;
        shown += step;
        // The first frames are left out, as the smoother has yet to fill its delay. After that
        // each step must be close to one unit, though the poses come in pairs every fourth frame.
        if (frame > 20) {
            EXPECT_NEAR(step, 1, 0.35) << "frame " << frame;
        }
    }
    // The body has gone 120 units at 60 a second, and what is shown trails it by Delay seconds.
    EXPECT_NEAR(shown, 120 - PoseSmoother::Delay * 60, 2);
}

TEST(WireTest, ValuesHaveTheDocumentedBytes) {
    const QByteArray bytes = wire::Pack(true, -2, qint64(1), 1.0F, QString("Å"), QString(""), QString());
    EXPECT_EQ(bytes.toHex(' ').toStdString(),
              "01 fe ff ff ff 01 00 00 00 00 00 00 00 00 00 80 3f 02 00 00 00 c3 85 00 00 00 00 ff ff ff ff");

    // The bytes carry no types, so the list here must repeat the order of Pack.
    const auto values = wire::Reader(bytes).TakeRest<bool, int, qint64, float, QString, QString, QString>();
    EXPECT_EQ(values, std::tuple(true, -2, 1, 1.0F, "Å", "", ""));
    // Qt counts a null and an empty string as equal, so the comparison above cannot tell them
    // apart.
    EXPECT_FALSE(std::get<5>(values).isNull());
    EXPECT_TRUE(std::get<6>(values).isNull());
}

}  // namespace
