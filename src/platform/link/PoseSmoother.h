#pragma once

#include <deque>

#include "platform/physics/Pose.h"

/// Plays back poses that arrive unevenly as one even movement, a moment late. It never guesses ahead, so it ends
/// exactly on the last pose.
class PoseSmoother {
public:
    /// How far behind the newest pose it aims to stay, in seconds: room for two or three late ones.
    static constexpr double Delay = 0.1;

    bool IsIdle() const { return legs.empty(); }
    /// Forgets what is left to play, and stands at `pose`.
    void Reset(const Pose& pose);
    /// The body reached `pose`, `seconds` after the one before.
    void Add(const Pose& pose, double seconds);
    Pose Advance(double seconds);

private:
    struct Leg {
        Pose end;
        double seconds;
    };

    double Backlog() const;

    Pose start;
    std::deque<Leg> legs;
    double intoLeg = 0;
};
