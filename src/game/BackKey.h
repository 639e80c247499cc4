#pragma once

#include <functional>

#include "platform/scene/Scene.h"

/// The back key quits the app, unless a tutorial has taken it over.
struct BackKey {
    static BackKey& Current() { return Scene::Current().Static<BackKey>(); }

    std::function<void()> insteadOfQuitting;
};
