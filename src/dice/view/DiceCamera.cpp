/*
 * Converts between screen and board, and finds the die that a press means. Every hit test goes
 * through CheckDieTouch, so a press that finds no die is not taken by this item.
 */
#include "dice/view/DiceCamera.h"

#include <algorithm>
#include <limits>

#include "dice/board/GameController_DiceThrower.h"
#include "platform/scene/Stage.h"

namespace {
// A finger that just misses a die still means it.
constexpr float TouchSlack = 1.2f;
}  // namespace

double DiceCamera::UnitsPerWorldUnit() {
    return Stage::ShortSide / fWidth;
}

QVector3D DiceCamera::ScreenToWorldPoint(QPointF point) const {
    // The view is mirrored: right on the screen is -x on the board, and down is +z.
    // WorldToScreenPoint must use the same signs to remain the inverse.
    const QPointF fromMiddle = (point - boundingRect().center()) / UnitsPerWorldUnit();
    return {float(-fromMiddle.x()), 0, float(fromMiddle.y())};
}

QPointF DiceCamera::WorldToScreenPoint(QVector3D point) const {
    return boundingRect().center() + QPointF(-point.x(), point.z()) * UnitsPerWorldUnit();
}

MyPhysicsDie* DiceCamera::CheckDieTouch(QPointF pos) const {
    // A die is drawn over the strip and the menu, so a press on it is meant for it wherever it lies.
    if (MyPhysicsDie* die = DieUnder(pos, 1))
        return die;
    return IsOverControl(pos) ? nullptr : DieUnder(pos, TouchSlack);
}

std::vector<QRectF> DiceCamera::UncoveredFloor() const {
    // This is the extra reach that TouchSlack gives a die lying square, about 0.15, so the two
    // have to change together.
    const float margin = DieHalfSize.x() * (TouchSlack - 1);
    std::vector<QRectF> areas;
    for (const QQuickItem* item : uncovered) {
        if (!item->isVisible())
            continue;
        const QRectF area = AreaIn(this, item);
        const QVector3D one = ScreenToWorldPoint(area.topLeft());
        const QVector3D other = ScreenToWorldPoint(area.bottomRight());
        // Because x is mirrored, the left corner comes back with the larger x. Without
        // normalized() the width would be negative and the margins would shrink it wrongly.
        areas.push_back(QRectF(QPointF(one.x(), one.z()), QPointF(other.x(), other.z())).normalized() +
                        QMarginsF(margin, margin, margin, margin));
    }
    return areas;
}

bool DiceCamera::IsOverControl(QPointF point) const {
    return std::ranges::any_of(controls, [&](const QQuickItem* control) {
        return control->isVisible() && control->contains(mapToItem(control, point));
    });
}

MyPhysicsDie* DiceCamera::DieUnder(QPointF pos, float slack) const {
    // The board may not exist yet when a hit test arrives.
    const auto* board = GameController_DiceThrower::Existing();
    if (!board || !isVisible())
        return nullptr;
    // The ray starts at ceiling height and points straight down, so the shortest distance belongs
    // to the topmost die.
    const QVector3D eye = ScreenToWorldPoint(pos) + QVector3D(0, RollBox::Height, 0);
    MyPhysicsDie* touched = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (MyPhysicsDie* die : board->PhysicsDice) {
        const auto distance = Box{die->GetPose(), DieHalfSize * slack}.DistanceAlong(eye, {0, -1, 0});
        // A travelling die is passed over without blocking one that lies beneath it.
        if (distance && *distance < nearest && !die->IsTravelling()) {
            touched = die;
            nearest = *distance;
        }
    }
    return touched;
}
