/*
 * Asks the current scene's screen afresh on each call, keeping no copy.
 */
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

namespace Tools {

inline bool IsInLandscapeMode() {
    return Scene::Current().Screen().IsLandscape();
}

}  // namespace Tools
