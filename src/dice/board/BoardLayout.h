#pragma once

#include <QRectF>
#include <QVector3D>
#include <array>
#include <optional>
#include <span>

#include "platform/physics/Pose.h"

/// Where dice lie. Board coordinates are left-handed with y up; on screen, -x is to the right and -z is up.
namespace BoardLayout {

constexpr int SlotCount = 6;
using SavePositions = std::array<QVector3D, SlotCount>;

/// The middle line of the strip that holds the saved dice.
struct Strip {
    /// A column at the right when set, else a row at the bottom.
    bool isLandscape = false;
    /// The column's x or the row's z.
    float line = 16;

    bool operator==(const Strip&) const = default;
};

/// The slots in reading order. With five dice the sixth repeats the fifth.
SavePositions SavePositionsIn(Strip strip, bool isMaxi);

/// Where a die starts the first throw of a round.
QVector3D BasePosition(int idx, bool isMaxi);

/// The place for a die that wants to lie at `wanted` while other dice lie at `taken`: its own place when that is clear,
/// else the first clear one on the way towards and past the middle.
QVector3D FreeSpot(const Pose& wanted, std::span<const Pose> taken);

/// Parts of the floor as seen from above, each with the board's x as its x and the board's z as its y.
using Areas = std::span<const QRectF>;

/// Whether a die at `pose` lies over any of `areas`.
bool Covers(Areas areas, const Pose& pose);

/// The nearest place on the floor where a die turned as at `pose` lies over none of `areas`, clear of the walls and of
/// the dice at `taken`. None when the floor has no such place.
std::optional<QVector3D> ClearSpot(const Pose& pose, std::span<const Pose> taken, Areas areas);

}  // namespace BoardLayout
