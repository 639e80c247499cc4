#include "app/Wiring.h"

#include "game/ActiveTurn.h"
#include "net/MyNetworkManager.h"

void Wiring::Awake() {
    GameRouter::Provide(MyNetworkManager::Instance());
    DiceRouter::Provide(MyNetworkManager::Instance());
    DiceTurn::Provide(ActiveTurn::Instance());
}
