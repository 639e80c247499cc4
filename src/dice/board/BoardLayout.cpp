#include "dice/board/BoardLayout.h"

#include <QVector2D>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dice/body/RollBox.h"

namespace {

using Places = std::array<float, BoardLayout::SlotCount>;
constexpr Places FiveInColumn{-6, -3, 0, 3, 6, 6};
constexpr Places SixInColumn{-6, -3.6f, -1.2f, 1.2f, 3.6f, 6};
constexpr Places FiveInRow{6, 3.25f, 0.5f, -2.25f, -5, -5};
constexpr Places SixInRow{6, 3.8f, 1.6f, -0.6f, -2.8f, -5};

// As (x, z).
constexpr std::array<QVector2D, 5> FiveDicePositions{
    {{-4.5f, 5.5f}, {4.5f, 5.5f}, {-6.5f, -1}, {6.5f, -1}, {0, -5.5f}}};
constexpr std::array<QVector2D, 6> SixDicePositions{{{-6, 3}, {0, 6}, {6, 3}, {-6, -3}, {0, -6}, {6, -3}}};

// Up to here a die is clear of the walls, however it is turned on the floor.
constexpr int Reach = 7;

bool WillCollideIfMoved(const Pose& pose, std::span<const Pose> taken) {
    // Twice the die's size, so that it is not put down right against a neighbour.
    const Box room{pose, DieHalfSize * 2};
    return std::ranges::any_of(taken, [&](const Pose& other) { return room.Overlaps({other, DieHalfSize}); });
}

// How finely the search for a clear spot walks the floor.
constexpr float SearchStep = 0.25f;

/// The half width and half depth of what a die covers of the floor.
QVector2D Footprint(const QQuaternion& rotation) {
    QVector2D half;
    for (const QVector3D axis : {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1)}) {
        const QVector3D edge = rotation.rotatedVector(axis) * FloorLevel;
        half += QVector2D(std::abs(edge.x()), std::abs(edge.z()));
    }
    return half;
}

}  // namespace

BoardLayout::SavePositions BoardLayout::SavePositionsIn(Strip strip, bool isMaxi) {
    const Places& places = strip.isLandscape ? (isMaxi ? SixInColumn : FiveInColumn) : (isMaxi ? SixInRow : FiveInRow);
    SavePositions positions;
    std::ranges::transform(places, positions.begin(), [&](float place) {
        return strip.isLandscape ? QVector3D(strip.line, FloorLevel, place) : QVector3D(place, FloorLevel, strip.line);
    });
    return positions;
}

QVector3D BoardLayout::BasePosition(int idx, bool isMaxi) {
    // A joined device may get the host's sixth die before it gets the game type that has six.
    const bool isOfSix = isMaxi || idx >= int(FiveDicePositions.size());
    const QVector2D base = isOfSix ? SixDicePositions.at(idx) : FiveDicePositions.at(idx);
    return {base.x(), FloorLevel, base.y()};
}

QVector3D BoardLayout::FreeSpot(const Pose& wanted, std::span<const Pose> taken) {
    const auto isFree = [&](QVector3D position) { return !WillCollideIfMoved({position, wanted.rotation}, taken); };
    if (isFree(wanted.position))
        return wanted.position;

    const QVector3D step(wanted.position.x() < 0 ? 1 : -1, 0, 0);
    for (QVector3D spot = wanted.position + step; spot.x() * step.x() <= Reach; spot += step) {
        if (isFree(spot))
            return spot;
    }

    // The line is full from wall to wall, but five dice cannot fill the floor.
    for (int z = -Reach; z <= Reach; ++z) {
        for (int x = -Reach; x <= Reach; ++x) {
            if (const QVector3D spot(float(x), FloorLevel, float(z)); isFree(spot))
                return spot;
        }
    }
    return wanted.position;
}

bool BoardLayout::Covers(Areas areas, const Pose& pose) {
    const Box die{pose, DieHalfSize};
    return std::ranges::any_of(areas, [&](const QRectF& area) {
        const QVector3D middle(float(area.center().x()), FloorLevel, float(area.center().y()));
        const QVector3D half(float(area.width() / 2), RollBox::Height, float(area.height() / 2));
        return die.Overlaps({{middle, {}}, half});
    });
}

std::optional<QVector3D> BoardLayout::ClearSpot(const Pose& pose, std::span<const Pose> taken, Areas areas) {
    const QVector2D within = QVector2D(RollBox::HalfWidth, RollBox::HalfWidth) - Footprint(pose.rotation);
    const auto isClear = [&](QVector3D spot) {
        return std::abs(spot.x()) <= within.x() && std::abs(spot.z()) <= within.y() &&
               !Covers(areas, {spot, pose.rotation}) && !WillCollideIfMoved({spot, pose.rotation}, taken);
    };
    if (isClear(pose.position))
        return pose.position;
    // Ring by ring outwards, so that the die moves as little as it can.
    for (float radius = SearchStep; radius <= 3 * RollBox::HalfWidth; radius += SearchStep) {
        const int steps = int(std::ceil(2 * std::numbers::pi_v<float> * radius / SearchStep));
        for (int step = 0; step < steps; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * float(step) / float(steps);
            const QVector3D spot = pose.position + QVector3D(std::cos(angle), 0, std::sin(angle)) * radius;
            if (isClear(spot))
                return spot;
        }
    }
    return std::nullopt;
}
