#pragma once

#include <vector>

#include "dice/DiceRouter.h"
#include "game/GameRouter.h"
#include "net/UnheardChanges.h"
#include "net/discovery/DiscoveryMessages.h"
#include "net/player/RoundOwner.h"
#include "platform/scene/Component.h"

/// The one way between this device's game and the other devices. It knows the device's role, sends what the user
/// does, and follows the link as it begins and ends. Each group below is defined in the file that its heading names.
class MyNetworkManager : public Component, public Singleton<MyNetworkManager>, public DiceRouter, public GameRouter {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The hosts that discovery has found, oldest first.
    std::vector<DiscoveryResponse> MyServers;
    /// The name of the host that this device has joined.
    QString MyServer;
    /// An undo from another device is being applied, and must not be sent on.
    bool NetworkThrowInProgress = false;
    /// From `Join` until the host's game has come.
    bool AwaitsHostsGame = false;
    RoundOwner roundOwner;

    // MyNetworkManager.cpp: the role and the link.
    using Component::Component;
    void Awake() override;
    void Update() override;

    bool IsServer() const override;
    bool IsClientConnectedToHost() const override;
    bool IsConnectedToSomeoneExceptMyself() const override;
    bool IsJoining() const override { return AwaitsHostsGame; }
    QString HostName() const override { return MyServer; }

    /// Throws when the device cannot listen.
    void StartHost();
    void StopHost();
    /// Refuses while a game of the user's is parked, since joining parks the one on screen.
    void Join(const DiscoveryResponse& host);
    void Leave();
    /// On the host: a device has joined or gone.
    void NotePlayersUpdated();

    // MyNetworkManager_Actions.cpp: what the user does. The sheet has applied its own; the dice are applied here.
    void MakeThrow(const NetworkThrow& nt) override;
    void UndoThrow(const HistoryItem& undone) override;
    void SwitchColumns(int fromIndex, int toIndex) override;
    void SetActivePlayer(int playerIndex) override;
    void SetPlayerName(int idx, const QString& name) override;
    void SendSavedThrows(int savedThrows) override;
    void SendStopAutoAdvance() override;
    void SendNewGame() override;
    void SendEndGame(const QByteArray& data) override;
    void SendSettingsAndGamedataToAll() override;
    void SendSettingsToAll();

    void Button_Roll_Pressed(int NumberOfRollsMade, const QString& deviceName) override;
    void Button_Take_Pressed() override;
    void Button_Register_Pressed() override;
    void MoveDieToSaveArea(int idx, bool isAuto) override;
    void MoveDieToPlayArea(int idx, bool isAuto) override;
    void SendEndRoll() override;
    void Report_DiceSynced() override;
    void ResetOwner() override { roundOwner.ResetOwner(); }

    quint32 Spawn(MyPhysicsDie& die) override;
    void Unspawn(MyPhysicsDie& die) override;
    void ClearBuffers(MyPhysicsDie& die) override;
    void Teleport(MyPhysicsDie& die) override;

signals:
    /// On the host: a device has joined or gone.
    void PlayersUpdated();
    /// This device is no longer joined, and has its own game and settings back.
    void LeftHost();
    /// It never got as far as the host's game. Comes after `LeftHost`, if the link had begun.
    void JoinFailed();
    /// The link has ended without the user's asking, and the device has its own game back. The lines tell of the
    /// entries and undos that it made after it last heard from the host.
    void SharedGameEnded(const QStringList& unheardChanges);

private:
    void OnServerDisconnect(const QString& address, const QString& reason);
    void OnStopServer();
    void OnClientDisconnect(const QString& address, const QString& reason);
    void TakeRollOwnershipIfOwnerDisconnected();
    /// Returns whether the device's own game is back.
    bool ThingsToDoOnRemoteClientWhenDisconnected();

    /// Whether an entry or undo that reaches the router now is this device's own, made in the host's game.
    bool IsOwnChangeInHostsGame() const;

    UnheardChanges unheard;
    int ownActivePlayer = 0;  // of the parked game
    bool isLeaving = false;   // the user has pressed Leave
};
