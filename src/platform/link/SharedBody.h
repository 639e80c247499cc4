#pragma once

#include <optional>

#include "platform/link/PoseSmoother.h"
#include "platform/link/SharedObject.h"

/// A shared object whose copies follow the host's movements smoothly, for as long as both are attached.
class SharedBody : public SharedObject {
public:
    const CallTable& Calls() const override;
    void LateUpdate(double seconds) override;

    /// On the host: puts every attached copy where this body is, at once.
    void Teleport();
    /// On a copy: forgets the movement that it has yet to show.
    void ClearBuffers() { smoother.Reset({}); }

    /// Refuses a pose from a peer that no body could have.
    static void RequirePlausible(const Pose& pose);

protected:
    virtual bool IsAttached() const = 0;
    virtual Pose CurrentPose() const = 0;
    virtual void ShowPose(const Pose& pose) = 0;

private:
    void Lead(double seconds);
    void RpcMove(const Pose& pose, float seconds);
    void RpcJump(const Pose& pose);

    PoseSmoother smoother;
    std::optional<Pose> lastSent;
    double sinceSample = 0;
};

template <>
inline constexpr auto wire::Fields<Pose> = std::tuple(&Pose::position, &Pose::rotation);
