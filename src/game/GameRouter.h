#pragma once

#include <QByteArray>

#include "game/NetworkThrow.h"
#include "game/history/History.h"

/// What the game screen needs of shared games: its role, and a way to tell the other devices what it has already
/// done here. This base class is a device on its own.
class GameRouter {
public:
    virtual ~GameRouter() = default;

    /// The router of this scene, which `Provide` has named.
    static GameRouter& Current();
    static void Provide(GameRouter* router);

    virtual bool IsServer() const { return false; }
    virtual bool IsClientConnectedToHost() const { return false; }
    virtual bool IsConnectedToSomeoneExceptMyself() const { return false; }
    /// From the press of Join until the host's game is on the screen, or the join has failed.
    virtual bool IsJoining() const { return false; }
    /// The name of the host that this device has joined.
    virtual QString HostName() const { return {}; }

    virtual void MakeThrow(const NetworkThrow&) {}
    /// After `undone` has been taken back here.
    virtual void UndoThrow(const HistoryItem& /*undone*/) {}
    virtual void SwitchColumns(int /*fromIndex*/, int /*toIndex*/) {}
    virtual void SetActivePlayer(int /*playerIndex*/) {}
    virtual void SetPlayerName(int /*idx*/, const QString& /*name*/) {}
    virtual void SendSavedThrows(int /*savedThrows*/) {}
    virtual void SendStopAutoAdvance() {}
    virtual void SendNewGame() {}
    virtual void SendEndGame(const QByteArray& /*data*/) {}
    virtual void SendSettingsAndGamedataToAll() {}
};
