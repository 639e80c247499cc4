#include "net/SharedDie.h"

#include "dice/board/GameController_DiceThrower.h"
#include "platform/link/Link.h"

SharedDie* SharedDie::Of(const MyPhysicsDie& die) {
    return dynamic_cast<SharedDie*>(Scene::Current().Network().Find(die.NetID));
}

MyPhysicsDie* SharedDie::Die() const {
    return GameController_DiceThrower::Instance()->FindSpawnedDie(NetID());
}

void SharedDie::OnStartClient() {
    if (!IsOwnedHere())
        GameController_DiceThrower::Instance()->AddSpawnedDie(NetID());
}

void SharedDie::OnStopClient() {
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
