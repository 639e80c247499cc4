/*
 * Keeps a body's pose alike on all devices: the owner samples and sends it, and the others play it
 * back through the smoother. LateUpdate picks the role each frame, while the two Rpc methods feed
 * the receiving side.
 */
#include "platform/link/SharedBody.h"

#include <cmath>

namespace {
constexpr double SampleInterval = 0.03;  // seconds: every second frame
constexpr float LongestLeg = 1;          // seconds
constexpr float FarthestPosition = 1000;
}  // namespace

const CallTable& SharedBody::Calls() const {
    static const CallTable calls = {
        RemoteCall::Of<&SharedBody::RpcMove>(eCall::ClientCall, "Body.RpcMove"),
        RemoteCall::Of<&SharedBody::RpcJump>(eCall::ClientCall, "Body.RpcJump"),
    };
    return calls;
}

void SharedBody::LateUpdate(double seconds) {
    if (!IsAttached()) {
        ClearBuffers();
        lastSent.reset();
    } else if (IsOwnedHere()) {
        Lead(seconds);
    } else if (!smoother.IsIdle()) {
        ShowPose(smoother.Advance(seconds));
    }
}

void SharedBody::Lead(double seconds) {
    sinceSample += seconds;
    if (sinceSample < SampleInterval)
        return;
    // Two frames of 0.0167 s give a leg of 0.033 s. The timer restarts even when the pose is
    // unchanged, so a move after a rest does not span the whole pause.
    const auto leg = std::min(float(std::exchange(sinceSample, 0)), LongestLeg);
    if (const Pose pose = CurrentPose(); pose != lastSent) {
        lastSent = pose;
        Send<&SharedBody::RpcMove>(pose, leg);
    }
}

void SharedBody::Teleport() {
    // Remembered, so that Lead does not send the same pose again as a move.
    lastSent = CurrentPose();
    Send<&SharedBody::RpcJump>(*lastSent);
}

void SharedBody::RequirePlausible(const Pose& pose) {
    // Written so that a value that is not a number fails too.
    wire::Require(pose.position.length() <= FarthestPosition && std::abs(pose.rotation.length() - 1) < 0.1F,
                  "an impossible pose");
}

void SharedBody::RpcMove(const Pose& pose, float seconds) {
    RequirePlausible(pose);
    wire::Require(seconds > 0 && seconds <= LongestLeg, "a move of {0} seconds", seconds);
    if (!IsAttached())
        return;
    // Playback starts from where the body stands now, not from where the last movement ended.
    if (smoother.IsIdle())
        smoother.Reset(CurrentPose());
    smoother.Add(pose, seconds);
}

void SharedBody::RpcJump(const Pose& pose) {
    RequirePlausible(pose);
    // Moves queued before the jump must not play on after it.
    ClearBuffers();
    if (IsAttached())
        ShowPose(pose);
}
