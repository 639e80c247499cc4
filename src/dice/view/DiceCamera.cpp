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
    const QPointF fromMiddle = (point - boundingRect().center()) / UnitsPerWorldUnit();
    return {float(-fromMiddle.x()), 0, float(fromMiddle.y())};
}

QPointF DiceCamera::WorldToScreenPoint(QVector3D point) const {
    return boundingRect().center() + QPointF(-point.x(), point.z()) * UnitsPerWorldUnit();
}

bool DiceCamera::contains(const QPointF& point) const {
    return !IsOverControl(point) && CheckDieTouch(point) != nullptr;
}

bool DiceCamera::IsOverControl(QPointF point) const {
    // In a window near square the box reaches under the strip and the menu: a die that comes to rest there must not
    // keep them from being pressed.
    return std::ranges::any_of(controls, [&](const QQuickItem* control) {
        return control->isVisible() && control->contains(mapToItem(control, point));
    });
}

MyPhysicsDie* DiceCamera::CheckDieTouch(QPointF pos) const {
    const auto* board = GameController_DiceThrower::Existing();
    if (!board || !isVisible())
        return nullptr;
    const QVector3D eye = ScreenToWorldPoint(pos) + QVector3D(0, RollBox::Height, 0);
    for (const float slack : {1.0f, TouchSlack}) {
        MyPhysicsDie* touched = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (MyPhysicsDie* die : board->PhysicsDice) {
            const auto distance = Box{die->GetPose(), DieHalfSize * slack}.DistanceAlong(eye, {0, -1, 0});
            if (distance && *distance < nearest && !die->IsTravelling()) {
                touched = die;
                nearest = *distance;
            }
        }
        if (touched)
            return touched;
    }
    return nullptr;
}
