/*
 * Picks a random direction from two draws of the seeded generator.
 */
#include "platform/scene/Random.h"

#include <cmath>
#include <numbers>

QVector3D Random::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even height favours no
    // direction.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}
