#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Scene.h"

/// What lies over the game screen, in the order in which it came: the dialogs, the menu, a tour. Escape takes away the
/// front one, as its close button would.
class Overlays {
public:
    static Overlays& Current() { return Scene::Current().Static<Overlays>(); }

    /// Puts `owner` in front, or moves it there. `dismiss` is what its close button does.
    void Raise(const QObject* owner, std::function<void()> dismiss);
    void Remove(const QObject* owner);
    /// Dismisses the front one. False when nothing lies over the screen.
    bool DismissFront();

private:
    struct Overlay {
        const QObject* owner;
        std::function<void()> dismiss;
    };
    std::vector<Overlay> overlays;  // the front one last
};
