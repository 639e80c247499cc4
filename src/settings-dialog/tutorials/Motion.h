#pragma once

#include <QQuickItem>
#include <cmath>
#include <numbers>

/// What the moving parts of a tutorial have in common.
namespace Motion {

/// Swings from 0 to 1 and back for ever, each way in `legSeconds`.
inline double ThereAndBack(double seconds, double legSeconds) {
    return (1 - std::cos(std::numbers::pi * seconds / legSeconds)) / 2;
}

inline QRectF Between(const QRectF& from, const QRectF& to, double progress) {
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * progress,
            from.size() + (to.size() - from.size()) * progress};
}

inline void Put(QQuickItem* item, const QRectF& area) {
    item->setPosition(area.topLeft());
    item->setSize(area.size());
}

}  // namespace Motion
