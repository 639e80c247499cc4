/*
 * Holds the dice board's router and turn as pointers belonging to the current scene. Provide has
 * to run before Current in that scene, or Current throws std::logic_error.
 */
#include <stdexcept>

#include "dice/DiceRouter.h"
#include "dice/DiceTurn.h"
#include "platform/scene/Scene.h"

namespace {

// The service's type picks the slot, and the returned reference lets Provide write to it.
template <class Service>
Service*& Slot() {
    return Scene::Current().Static<Service*>();
}

template <class Service>
Service& Required(const char* complaint) {
    if (!Slot<Service>())
        throw std::logic_error(complaint);
    return *Slot<Service>();
}

}  // namespace

DiceRouter& DiceRouter::Current() {
    return Required<DiceRouter>("The dice board has no router.");
}

void DiceRouter::Provide(DiceRouter* router) {
    Slot<DiceRouter>() = router;
}

DiceTurn& DiceTurn::Current() {
    return Required<DiceTurn>("The dice board has no turn.");
}

void DiceTurn::Provide(DiceTurn* turn) {
    Slot<DiceTurn>() = turn;
}
