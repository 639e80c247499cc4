#pragma once

#include <QByteArrayList>

#include "game/GameRouter.h"

/// Stands in for a shared game for as long as it lives: plays the role that it is given, and notes what is sent.
class RecordingRouter : public GameRouter {
public:
    RecordingRouter() { Provide(this); }
    ~RecordingRouter() override { Provide(replaced); }

    bool isHost = false;
    bool isJoined = false;
    int newGames = 0;
    int undos = 0;
    QByteArrayList endRecords;

    bool IsServer() const override { return isHost; }
    bool IsClientConnectedToHost() const override { return isJoined; }
    bool IsConnectedToSomeoneExceptMyself() const override { return isHost || isJoined; }
    QString HostName() const override { return "Attic"; }

    void UndoThrow(const HistoryItem&) override { ++undos; }
    void SendNewGame() override { ++newGames; }
    void SendEndGame(const QByteArray& data) override { endRecords << data; }

    void MakeThrow(const NetworkThrow&) override {}
    void SwitchColumns(int, int) override {}
    void SetActivePlayer(int) override {}
    void SetPlayerName(int, const QString&) override {}
    void SendSavedThrows(int) override {}
    void SendStopAutoAdvance() override {}
    void SendSettingsAndGamedataToAll() override {}

private:
    GameRouter* replaced = &Current();
};
