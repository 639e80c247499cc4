/*
 * Builds the closed box from six thick slabs and answers questions about its space. The Walls
 * table drives both the construction and Inward, so the name a wall body carries is also the key
 * that finds its direction.
 */
#include "dice/body/RollBox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Wall {
    QLatin1String name;
    QVector3D inward;
};

// Each direction must be a unit vector along x or z, because the constructor derives the wall's
// place and its thin axis from it.
constexpr std::array<Wall, 4> Walls{{
    {QLatin1String("Right"), {-1, 0, 0}},
    {QLatin1String("Left"), {1, 0, 0}},
    {QLatin1String("Front"), {0, 0, 1}},
    {QLatin1String("Back"), {0, 0, -1}},
}};

constexpr RigidBody::Surface Felt{.friction = 1.342f, .restitution = 0.553f};
// Slick and springy, so that dice do not come to rest against a wall.
constexpr RigidBody::Surface Rail{.friction = 0.224f, .restitution = 0.949f};

// The sides are thick and overlap at the corners: no die gets through, however fast.
constexpr float HalfThickness = 10;
constexpr float HalfSpan = RollBox::HalfWidth + 2 * HalfThickness;

}  // namespace

RollBox::RollBox(PhysicsWorld& world) {
    // The list never moves its elements, so the returned reference stays good while further sides
    // are added.
    const auto add = [&](QVector3D centre, QVector3D halfSize, RigidBody::Surface surface) -> RigidBody& {
        RigidBody& side = sides.emplace_back(world, Box{{centre, {}}, halfSize}, 0, surface);
        side.SetKinematic(false);
        return side;
    };

    add({0, -HalfThickness, 0}, {HalfSpan, HalfThickness, HalfSpan}, Felt);
    add({0, Height + HalfThickness, 0}, {HalfSpan, HalfThickness, HalfSpan}, Rail);
    for (const auto& [name, inward] : Walls) {
        // The inner face ends up at HalfWidth: "Right" is centred at x = 18.75 with a half
        // thickness of 10, so it starts at 8.75. In height it runs from -10 to 50, past floor and
        // ceiling.
        const QVector3D centre = QVector3D(0, Height / 2, 0) - inward * (HalfWidth + HalfThickness);
        const QVector3D halfSize(inward.x() == 0 ? HalfSpan : HalfThickness, Height / 2 + HalfThickness,
                                 inward.z() == 0 ? HalfSpan : HalfThickness);
        RigidBody& wall = add(centre, halfSize, Rail);
        wall.name = name;
        wall.tag = WallTag;
    }
}

// Tests a bare point, with the borders outside. A die whose centre passes can still reach into a
// wall.
bool RollBox::Contains(QVector3D point) {
    return std::abs(point.x()) < HalfWidth && std::abs(point.z()) < HalfWidth && point.y() > 0 && point.y() < Height;
}

QVector3D RollBox::Inward(const QString& wall) {
    // An unknown name gives a zero vector, which as a slide moves nothing.
    const auto named = std::ranges::find_if(Walls, [&](const Wall& candidate) { return candidate.name == wall; });
    return named == Walls.end() ? QVector3D() : named->inward;
}
