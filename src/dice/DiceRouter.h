#pragma once

#include <QString>

class MyPhysicsDie;

/// What the dice board needs of shared games. Every press goes through the router, which applies it to this device's
/// board and relays it to the other devices.
class DiceRouter {
public:
    virtual ~DiceRouter() = default;

    /// The router of this scene, which `Provide` has named.
    static DiceRouter& Current();
    static void Provide(DiceRouter* router);

    virtual bool IsServer() const = 0;
    virtual bool IsClientConnectedToHost() const = 0;
    virtual bool IsConnectedToSomeoneExceptMyself() const = 0;
    bool IsServerOrStandalone() const { return !IsClientConnectedToHost(); }
    bool IsNetworkActive() const { return IsServer() || IsClientConnectedToHost(); }

    virtual void Button_Roll_Pressed(int NumberOfRollsMade, const QString& deviceName) = 0;
    virtual void Button_Take_Pressed() = 0;
    virtual void Button_Register_Pressed() = 0;
    virtual void MoveDieToSaveArea(int idx, bool isAuto) = 0;
    virtual void MoveDieToPlayArea(int idx, bool isAuto) = 0;
    virtual void SendEndRoll() = 0;
    /// Tells the host that this device has its dice in place for the first roll of a round.
    virtual void Report_DiceSynced() = 0;
    /// No device owns the round any more.
    virtual void ResetOwner() = 0;

    /// On the host: gives the die a copy on every joined device (`AddSpawnedDie` there) and returns its id, never 0.
    virtual quint32 Spawn(MyPhysicsDie& die) = 0;
    /// On the host: takes the copies away (`RemoveSpawnedDie` there). The die may be destroyed right afterwards.
    virtual void Unspawn(MyPhysicsDie& die) = 0;

    // Pose smoothing. The host sends the pose of each spawned die that `IsSynced`; a joined device hands the smoothed
    // pose to its copy's `Follow`.

    /// Forgets the poses that were received for the die: it goes on from where it lies.
    virtual void ClearBuffers(MyPhysicsDie& die) = 0;
    /// On the host: makes every copy jump to the die's pose.
    virtual void Teleport(MyPhysicsDie& die) = 0;
};
