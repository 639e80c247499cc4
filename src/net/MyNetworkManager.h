#pragma once

#include <QtQml/qqmlregistration.h>

#include "dice/DiceRouter.h"
#include "game/GameRouter.h"
#include "platform/scene/Component.h"

/// The router that every shared action passes through. It applies the dice actions to this device's board itself.
class MyNetworkManager : public Component, public Singleton<MyNetworkManager>, public GameRouter, public DiceRouter {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    bool IsServer() const override { return false; }
    bool IsClientConnectedToHost() const override { return false; }
    bool IsConnectedToSomeoneExceptMyself() const override { return false; }

    void Button_Roll_Pressed(int NumberOfRollsMade, const QString& deviceName) override;
    void Button_Take_Pressed() override;
    void Button_Register_Pressed() override;
    void MoveDieToSaveArea(int idx, bool isAuto) override;
    void MoveDieToPlayArea(int idx, bool isAuto) override;
    void SendEndRoll() override;

    // A device on its own has nobody to wait for and no copies of its dice.
    void Report_DiceSynced() override {}
    void ResetOwner() override {}
    quint32 Spawn(MyPhysicsDie&) override { return 0; }
    void Unspawn(MyPhysicsDie&) override {}
    void ClearBuffers(MyPhysicsDie&) override {}
    void Teleport(MyPhysicsDie&) override {}
};
