/*
 * Keeps one router per scene: a provided pointer wins, and without one a base router stored in the
 * scene serves.
 */
#include "game/GameRouter.h"

#include "platform/scene/Scene.h"

GameRouter& GameRouter::Current() {
    GameRouter* provided = Scene::Current().Static<GameRouter*>();
    return provided ? *provided : Scene::Current().Static<GameRouter>();
}

void GameRouter::Provide(GameRouter* router) {
    Scene::Current().Static<GameRouter*>() = router;
}
