#include "platform/link/PoseSmoother.h"

#include <algorithm>

namespace {
constexpr double SlowestPace = 0.5;
// After a longer gap the oldest poses are of no interest.
constexpr size_t MostLegs = 32;
}  // namespace

void PoseSmoother::Reset(const Pose& pose) {
    start = pose;
    legs.clear();
    intoLeg = 0;
}

void PoseSmoother::Add(const Pose& pose, double seconds) {
    if (legs.size() == MostLegs)
        legs.erase(legs.begin() + 1);
    legs.push_back({pose, seconds});
}

double PoseSmoother::Backlog() const {
    double seconds = -intoLeg;
    for (const Leg& leg : legs)
        seconds += leg.seconds;
    return seconds;
}

Pose PoseSmoother::Advance(double seconds) {
    // Playing faster when far behind and slower when close needs no clock in common with the sender.
    intoLeg += seconds * std::max(SlowestPace, Backlog() / Delay);
    while (!legs.empty() && intoLeg >= legs.front().seconds) {
        intoLeg -= legs.front().seconds;
        start = legs.front().end;
        legs.pop_front();
    }
    if (legs.empty()) {
        intoLeg = 0;
        return start;
    }
    const Pose& end = legs.front().end;
    const auto share = float(intoLeg / legs.front().seconds);
    return {start.position + (end.position - start.position) * share,
            QQuaternion::slerp(start.rotation, end.rotation, share)};
}
