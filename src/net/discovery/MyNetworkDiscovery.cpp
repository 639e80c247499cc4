/*
 * Carries out both sides of the search for hosts. A searching device packs its name and id into a
 * request, and a host that is open answers with its name, version, uri and id. The searcher then
 * puts the sender's address into that uri and emits OnDiscoveryFound. Start has to run first,
 * since ServerId is 0 until then.
 */
#include "net/discovery/MyNetworkDiscovery.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include "net/Names.h"
#include "platform/link/Link.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

template <class Message>
QByteArray WritePresent(const Message& message) {
    // The leading true is the flag that ReadPresent takes off before it reads the fields, so the
    // two must change together.
    return wire::Pack(true, message);
}

template <class Message>
Message ReadPresent(wire::Reader& reader) {
    wire::Require(reader.Take<bool>(), "no message");
    auto [message] = reader.TakeRest<Message>();
    Names::RequireShort(message.Name);
    return message;
}

QString OwnName() {
    return Names::ForSending(Yatzy_Settings::Instance()->NetworkName());
}

}  // namespace

void MyNetworkDiscovery::Start() {
    // Not the scene's chance: two devices with one seed must still differ.
    ServerId = qint64(QRandomGenerator::system()->generate64());
    // The callback reads the flag at each call, so a change to NewConnectionsAllowed counts
    // without setting it again.
    Scene::Current().Network().SetAdmission([this] { return NewConnectionsAllowed; });
}

QByteArray MyNetworkDiscovery::WriteRequest() {
    return WritePresent(GetRequest());
}

std::optional<QByteArray> MyNetworkDiscovery::ReadRequest(wire::Reader message) {
    // A request that is turned down gives no answer, while a malformed one throws in ReadPresent.
    const auto response = ProcessClientRequest(ReadPresent<DiscoveryRequest>(message));
    return response ? std::optional(WritePresent(*response)) : std::nullopt;
}

void MyNetworkDiscovery::ReadAnswer(wire::Reader message, const QHostAddress& sender) {
    ProcessResponse(ReadPresent<DiscoveryResponse>(message), sender);
}

DiscoveryRequest MyNetworkDiscovery::GetRequest() const {
    // Service is left at its default, the very value that ProcessClientRequest compares with.
    return {.Name = OwnName(), .ID = ServerId};
}

std::optional<DiscoveryResponse> MyNetworkDiscovery::ProcessClientRequest(const DiscoveryRequest& request) const {
    const bool isOpen = Scene::Current().Network().IsServerActive() && NewConnectionsAllowed;
    if (!isOpen || request.Service != DiscoveryRequest().Service)
        return std::nullopt;
    Log::Line("VelmorrinV2: MyNetworkDiscovery.ProcessClientRequest [Client={0}]", request.Name);
    return ProcessRequest(request);
}

DiscoveryResponse MyNetworkDiscovery::ProcessRequest(const DiscoveryRequest& request) const {
    Log::Line("VelmorrinV2: MyNetworkDiscovery.ProcessRequest [Client={0}]", request.Name);
    return {.Name = OwnName(),
            .Version = QCoreApplication::applicationVersion(),
            .uri = Scene::Current().Network().ServerUri().toString(),
            .serverId = ServerId};
}

void MyNetworkDiscovery::ProcessResponse(DiscoveryResponse response, const QHostAddress& endpoint) {
    QUrl uri(response.uri);
    // Only the host part is replaced, so the scheme and port stay as the host sent them. The check
    // comes after this, on the uri that will really be used.
    uri.setHost(endpoint.toString());
    wire::Require(Link::IsHostUri(uri), "an answer that names no host");
    Log::Line("VelmorrinV2: MyNetworkDiscovery.ProcessResponse [Name={0}]", response.Name);
    response.uri = uri.toString();
    emit OnDiscoveryFound(response);
}
