#include "net/SharedDie.h"

#include "dice/board/GameController_DiceThrower.h"
#include "platform/link/Link.h"

SharedDie* SharedDie::Of(const MyPhysicsDie& die) {
    return dynamic_cast<SharedDie*>(Scene::Current().Network().Find(die.NetID));
}

MyPhysicsDie* SharedDie::Die() const {
    return GameController_DiceThrower::Instance()->FindSpawnedDie(NetID());
}

QString SharedDie::DieName() const {
    const auto* board = GameController_DiceThrower::Existing();
    const MyPhysicsDie* die = board ? board->FindSpawnedDie(NetID()) : nullptr;
    return die ? die->Name() : spawnedAs;
}

void SharedDie::OnStartServer() {
    Log::Line("VelmorrinV2: MyPhysicsDie.OnStartServer {0}", [this] { return DieName(); });
}

void SharedDie::OnStopServer() {
    Log::Line("VelmorrinV2: MyPhysicsDie.OnStopServer {0}", [this] { return DieName(); });
}

// A joined device has no die to name before it makes one.
void SharedDie::OnStartClient() {
    if (!IsOwnedHere())
        spawnedAs = GameController_DiceThrower::Instance()->AddSpawnedDie(NetID())->Name();
    Log::Line("VelmorrinV2: MyPhysicsDie.OnStartClient {0}", [this] { return DieName(); });
}

// The host has cleared its dice away, as when the computer's turn is stopped: what they were scored at goes with
// them, as it does on the host.
void SharedDie::OnStopClient() {
    Log::Line("VelmorrinV2: MyPhysicsDie.OnStopClient {0}", [this] { return DieName(); });
    if (!IsOwnedHere())
        GameController_DiceThrower::Instance()->RemoveSpawnedDie(NetID());
}

bool SharedDie::IsAttached() const {
    const MyPhysicsDie* die = Die();
    return die && die->IsSynced();
}

Pose SharedDie::CurrentPose() const {
    return Die()->GetPose();
}

void SharedDie::ShowPose(const Pose& pose) {
    Die()->Follow(pose);
}
