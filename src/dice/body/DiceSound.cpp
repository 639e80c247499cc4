/*
 * Answers a die's impact with a randomly picked clip whose volume follows the die's speed: a speed
 * of 5 plays at half volume, and 10 or more at full.
 */
#include "dice/body/DiceSound.h"

#include <algorithm>
#include <array>

#include "platform/scene/Scene.h"

namespace {
constexpr std::array RollSounds{"dice-1", "dice-2", "dice-3", "dice-4"};
// The speed at which a die is at its loudest.
constexpr float MagnitudeDivider = 10;
}  // namespace

void DiceSound::OnCollisionEnter(const RigidBody& die, const Collision& collision) {
    if (collision.relativeVelocity.y() <= 0)
        return;
    Scene& scene = Scene::Current();
    const float volume = std::min(die.Velocity().length() / MagnitudeDivider, 1.0f);
    scene.Sound().PlayOneShot(RollSounds[scene.Chance().Range(0, int(RollSounds.size()))], volume);
}
