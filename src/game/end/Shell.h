#pragma once

#include <QColor>
#include <QPointF>
#include <vector>

/// One rocket and its burst. Where everything is follows from the time alone, so no state is stepped.
struct Shell {
    static constexpr double RiseSeconds = 0.9;

    struct Spark {
        QPointF reach;    // how far the burst throws it before the air has stopped it, in design units
        double life = 0;  // seconds
        bool isCore = false;
    };

    double burstTime = 0;  // seconds into the show
    /// Where it bursts, in shares of the window: x across its short side, y along its long one.
    QPointF place;
    double lean = 0;  // how far to the side the rocket starts, in design units
    QColor color;
    QColor coreColor;
    double weight = 0;       // how fast a spent spark sinks, in units a second
    double tailSeconds = 0;  // how much of its past path a spark shows
    bool glitters = false;
    std::vector<Spark> sparks;

    /// Where a spark of that age is, seen from the place of the burst.
    QPointF Offset(const Spark& spark, double age) const;
};

/// A show that ends in a salvo, and whose last spark has gone out after `seconds`.
std::vector<Shell> PlanShells(quint32 seed, double seconds);
