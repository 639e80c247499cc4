#pragma once

#include <QLatin1String>
#include <list>

#include "platform/physics/PhysicsWorld.h"

/// The height of a die's centre when it lies on the floor, which is half the length of its edge.
constexpr float FloorLevel = 0.7429248f;
constexpr QVector3D DieHalfSize(FloorLevel, FloorLevel, FloorLevel);

constexpr QLatin1String DieTag("Die");
constexpr QLatin1String WallTag("RollBox");

/// The closed box in which the dice roll: a floor at height 0, four walls and a ceiling.
class RollBox {
public:
    /// From the middle to each wall.
    static constexpr float HalfWidth = 8.75f;
    static constexpr float Height = 40;

    explicit RollBox(PhysicsWorld& world);

    static bool Contains(QVector3D point);
    /// The direction from the named wall into the box.
    static QVector3D Inward(const QString& wall);

private:
    std::list<RigidBody> sides;
};
