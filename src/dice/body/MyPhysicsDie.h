#pragma once

#include <QObject>

#include "dice/body/DieTween.h"
#include "dice/body/MyPhysicsDieAvoider.h"
#include "dice/body/PhysicsDie.h"

/// A die as the rest of the game sees it. It lies in the play area or in the save area, or travels between them.
class MyPhysicsDie : public QObject {
    Q_OBJECT

public:
    static constexpr int NoSlot = -1;

    /// A new die is saved.
    MyPhysicsDie(PhysicsWorld& world, const QString& name, const Pose& pose, QObject* parent);

    QString Name() const { return body.name; }
    void SetName(const QString& name) { body.name = name; }
    Pose GetPose() const { return body.GetPose(); }
    const RigidBody& Body() const { return body; }

    /// The face that is up, or most nearly so. A travelling die gives the one that it will arrive with.
    int Value() const;
    bool IsRolling() const { return physicsDie.IsRolling(); }
    bool IsAtRest() const;
    /// A tap on it. Returns whether the tap counts.
    bool Touched() const;
    /// Launches it as hard as the dice-speed setting says.
    void Roll();

    /// Live physics, unless this device follows a host.
    void SetPlayBehavior();
    /// Kinematic, and out of the other dice's way.
    void SetSaveBehavior();
    /// Puts it somewhere at once, ending any move.
    void Place(const Pose& pose);
    void StorePlayPosition();

    /// Starts the journey to the other area. Until `arrived` runs, `IsSaved` still tells where the die came from.
    void Travel(const Pose& to, double seconds, std::function<void()> arrived);
    bool IsTravelling() const { return isTravelling; }
    /// Carries it along the floor in play, its face unchanged. It stays in the others' way only where it ends up.
    void Slide(QVector3D to, double seconds);
    bool IsSliding() const { return isSliding; }
    /// Whether it lies in the save area or is on its way there.
    bool HoldsSlot() const { return SaveSlot != NoSlot && !(IsSaved && isTravelling); }

    void ConnectToSync();
    void DisconnectFromSync() { isSynced = false; }
    /// Whether the joined devices' copies follow the host's die.
    bool IsSynced() const { return isSynced; }
    /// On a joined device: takes the smoothed pose of the host's die. Ignored unless `IsSynced`.
    void Follow(const Pose& pose);
    void ClearBuffers();
    void Teleport();

    /// Its resting pose in the play area, to which it returns from the save area.
    QVector3D PlayPosition;
    QQuaternion PlayRotation;
    int SaveSlot = 0;
    bool IsSaved = true;
    /// Its id in a shared game; 0 while it is not spawned.
    quint32 NetID = 0;

    DieTween& Tween() { return tween; }
    const DieTween& Tween() const { return tween; }

private:
    RigidBody body;
    PhysicsDie physicsDie;
    MyPhysicsDieAvoider physicsDieAvoider;
    DieTween tween;
    bool isTravelling = false;
    bool isSliding = false;
    bool isSynced = false;
    double followsMotionUntil = 0;
};
