#pragma once

#include <vector>

#include "game/NetworkThrow.h"
#include "net/payload/Chunk.h"
#include "platform/link/Link.h"
#include "platform/text/Log.h"

/// One device of a shared game, and every call that passes between devices. A device applies its own action, and sends
/// a command on its own object; the host checks the command and relays it as a client call, which all others apply.
/// A handler refuses a call by throwing. Each group of calls is defined in the file that its heading names.
class Player : public SharedObject {
public:
    /// The device's discovery id and network name. Of other devices, only the host knows them.
    qint64 ID = 0;
    QString Name;

    // Player.cpp: the object's life, and the way of every call.

    /// This device's own object, once it has one.
    static Player* Local();
    static std::vector<Player*> All();
    /// On the host: the objects of the joined devices.
    static std::vector<Player*> Guests();
    /// This device's name as its connect dialog shows it now. `Name` keeps the one that it had when the link began.
    static QString OwnName();

    QString Tag() const override { return Link::PlayerTag; }
    const CallTable& Calls() const override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnStopClient() override;
    bool Accepts(const RemoteCall& call) override;

    /// On a joined device, whether it plays the host's game yet. On the host, whether the device has been sent it.
    bool HasGame() const { return hasGame; }

    /// Sends the command for something that this device does.
    template <auto Command, class... Arguments>
    void Act(const Arguments&... arguments) {
        if (!IsOnHost())
            Send<&Player::CmdCallsSeen>(callsFromHost);
        Send<Command>(arguments...);
    }

    // Player_Sheet.cpp: the score sheet.
    void CmdMakeThrow(const NetworkThrow& nt);
    void CmdUndoThrow();
    void CmdSetActivePlayer(int playerIndex);
    void CmdStopAutoAdvance(int playerIndex);
    void CmdSavedThrows(int savedThrows);
    void CmdSetPlayerName(int idx, const QString& name);
    void CmdSwitchColumn(int fromidx, int toidx);
    void CmdSendNewGame();

    // Player_Dice.cpp: the dice board, and the barrier before a turn's first roll.
    void CmdButton_Roll_Pressed(const QByteArray& dicestate, int NumberOfRollsMade, const QString& deviceName,
                                qint64 ticks);
    void CmdReport_DiceSynced(qint64 ticks);
    void CmdEndRoll();
    void CmdMoveDieToSaveArea(int idx, bool isAuto);
    void CmdMoveDieToPlayArea(int idx, bool isAuto);
    void CmdButton_Take_Pressed();
    void CmdButton_Register_Pressed();
    /// On the host: starts the first roll of a turn if its dice are in place and no device is left to wait for.
    static void HandleWaitingForSync();
    /// On the host: puts every copy of the dice in play exactly where the host's lie.
    static void Teleport();
    /// On the host: tells every device whose round it is, for those that have not seen the throw.
    static void AnnounceRoundOwner();
    /// The time that travels with a throw, for the log.
    static qint64 Ticks();

    // Player_Transfer.cpp: joining, and what the host hands over whole.
    void OnStartLocalPlayer() override;
    void LateUpdate(double seconds) override;
    void InitializeAllClients();
    void SendSettingsToAll();
    void SendEndGame(const QByteArray& data);

private:
    /// What a device's copy of the game rests on. Calls cannot keep the copy right once the host's differs.
    struct Footing {
        int players = 0;
        bool hasDice = false;
        bool hasComputer = false;
        size_t earlierEntries = 0;  // not in the device's history, so it cannot undo them

        static Footing Now();
        bool Holds() const;
    };

    static bool IsOnHost();

    /// On the host: sends a client call to every device but this object's.
    template <auto Call, class... Arguments>
    void Relay(const Arguments&... arguments) {
        for (Player* guest : Guests())
            guest->callsFromHost += guest != this;
        Send<Call>(arguments...);
    }

    template <auto Call>
    void RelayInSlices(const QByteArray& payload);

    void CmdCallsSeen(quint32 count);

    void RpcMakeThrow(const NetworkThrow& nt);
    void RpcUndoThrow();
    void RpcSetActivePlayerToAll(int playerIndex);
    void RpcStopAutoAdvanceToAll(int playerIndex);
    void RpcSavedThrows(int savedThrows);
    void RpcSetPlayerName(int idx, const QString& name);
    void RpcSwitchColumn(int fromidx, int toidx);
    void RpcNewGame();

    bool MayThrow(int NumberOfRollsMade) const;
    void RpcButton_Roll_Pressed(const QByteArray& diceState, const QString& deviceName, qint64 ticks);
    void RpcDisplayRollState(int state, int numberOfRolesMade, qint64 ticks);
    void RpcDisplayRoundOwner(const QString& deviceName);
    void RpcEndRoll();
    void RpcMoveDieToSaveArea(int idx, bool isAuto);
    void RpcMoveDieToPlayArea(int idx, bool isAuto);
    void RpcButton_Take_Pressed();
    void RpcButton_Register_Pressed();

    void CmdReportPlayer(const QString& name, qint64 id);
    void InitializeTarget();
    void NoteGameSent();
    void TargetInitializeClient(const QByteArray& data);
    void RpcInitializeAll(const QByteArray& data);
    void RpcSetClientSettings(const QByteArray& data);
    void RpcGameEnded(const QByteArray& data);

    bool hasGame = false;
    /// The client and target calls that the device has been sent. The device and the host each keep count.
    quint32 callsFromHost = 0;
    ChunkBuffer chunks;
    ChunkBuffer settingsChunks;

    // Known on the host only.
    bool isPlaying = false;  // the device has said that it has the game: the roll barrier waits for no other
    Footing footing;
    bool isOutOfStep = false;     // the device is to be sent the whole game again
    bool WaitingForSync = false;  // the first roll waits for the device's dice
    int LastSentChangeCounter = 0;
};

template <>
inline constexpr auto wire::Fields<NetworkThrow> = std::tuple(&NetworkThrow::Name, &NetworkThrow::Column,
                                                              &NetworkThrow::type, &NetworkThrow::ValueIndicator,
                                                              &NetworkThrow::Value, &NetworkThrow::ValueIsNull,
                                                              &NetworkThrow::IsUndo, &NetworkThrow::UserIndex);
