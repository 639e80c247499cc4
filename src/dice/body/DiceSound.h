#pragma once

#include "platform/physics/RigidBody.h"

/// The clatter of a rolling die.
namespace DiceSound {

/// Plays one of the clips when the die comes down on something, the louder the faster it goes.
void OnCollisionEnter(const RigidBody& die, const Collision& collision);

}  // namespace DiceSound
