#pragma once

#include "platform/link/SharedBody.h"

class MyPhysicsDie;

/// Ties a die of the host's board to its copy on each joined device's board.
class SharedDie : public SharedBody {
public:
    static constexpr auto DieTag = "Die";

    /// The host names the die that it spawns; a joined device's copy learns the name when it makes its die.
    explicit SharedDie(QString dieName = {}) : spawnedAs(std::move(dieName)) {}

    /// Null when the die is not spawned.
    static SharedDie* Of(const MyPhysicsDie& die);

    QString Tag() const override { return DieTag; }
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnStopClient() override;

private:
    bool IsAttached() const override;
    Pose CurrentPose() const override;
    void ShowPose(const Pose& pose) override;

    MyPhysicsDie* Die() const;
    /// For the log. A die that has been renamed since it was spawned goes by its new name.
    QString DieName() const;

    QString spawnedAs;
};
