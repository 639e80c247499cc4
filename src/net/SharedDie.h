#pragma once

#include "platform/link/SharedBody.h"

class MyPhysicsDie;

/// Ties a die of the host's board to its copy on each joined device's board.
class SharedDie : public SharedBody {
public:
    static constexpr auto DieTag = "Die";

    /// Null when the die is not spawned.
    static SharedDie* Of(const MyPhysicsDie& die);

    QString Tag() const override { return DieTag; }
    void OnStartClient() override;
    void OnStopClient() override;

private:
    bool IsAttached() const override;
    Pose CurrentPose() const override;
    void ShowPose(const Pose& pose) override;

    MyPhysicsDie* Die() const;
};
