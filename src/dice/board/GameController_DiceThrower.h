#pragma once

#include <QtQml/qqmlregistration.h>

#include <QByteArray>
#include <optional>
#include <vector>

#include "dice/board/BoardControls.h"
#include "dice/board/BoardLayout.h"
#include "dice/board/DiceState.h"
#include "dice/board/RollState.h"
#include "dice/body/MyPhysicsDie.h"
#include "dice/body/RollBox.h"
#include "platform/scene/Component.h"

/// The dice board: the dice, the two areas that they lie in, and the round of throws. It needs no window;
/// `DiceBoardScreen` shows it. Each group of operations below is defined in the file that its heading names.
class GameController_DiceThrower : public Component, public Singleton<GameController_DiceThrower> {
    Q_OBJECT
    QML_ELEMENT

public:
    using eState = RollState::eState;

    using Component::Component;
    ~GameController_DiceThrower() override;
    void Awake() override;
    void Update() override;

    /// In index order. The board owns them.
    std::vector<MyPhysicsDie*> PhysicsDice;
    RollState rollState;
    /// This device pressed Throw for the current round.
    bool ImTheRoller = false;
    /// The rolls that may follow the round's first.
    int AvailableRolls = 2;

    /// The four locks count only while the dice tutorial runs.
    bool TutorialRunning = false;
    bool ThrowPressDisabled = false;
    bool TakePressDisabled = false;
    bool RegisterPressDisabled = false;
    bool DicePressDisabled = false;

    // GameController_DiceThrower.cpp: setting the board up.

    /// New dice and a new round.
    void InitDiceThrower();
    void DiceConfigurationChanged();
    /// Brings the dice to the number that the game type has.
    void PrepareDice();
    void RemoveAllDice();
    void EnableDiceCamera();
    void DisableDiceCamera();
    /// Moves the save area, and the dice in it.
    void SetStrip(BoardLayout::Strip value);
    const BoardLayout::SavePositions& SavePositions() const { return savePositions; }
    /// Where the window's own controls lie over the floor. Where the dice roll here, none is left lying there.
    void SetKeepClear(std::vector<QRectF> areas) { keepClear = std::move(areas); }

    std::vector<int> Faces() const;
    bool AnyPhysDiesMoving() const;
    bool AllPhysDieSaved() const;
    bool AllPhysDieActive() const;

    // RollFlow.cpp: the round of throws. A press goes through the router, which calls its `FromNetwork` twin on every
    // device.

    void Button_Roll_Pressed();
    void Button_Take_Pressed();
    void Button_Register_Pressed();
    void OnDieClick(MyPhysicsDie* die);
    void OnSavedDieClick(MyPhysicsDie* die);

    void RandomizePlayRotations();
    void Button_Roll_PressedFromNetwork(const QString& deviceName, bool imTheRoller);
    void Button_Take_PressedFromNetwork();
    void Button_Register_PressedFromNetwork();
    void Roll();
    void EndRollFromNetwork();
    /// How many of the round's three throws were left over; 0 from the second call of a round on.
    int ClaimUnusedThrows();

    // SaveArea.cpp: moves between the two areas. An index that no die has is ignored.

    void MoveDieToSaveAreaFromNetwork(int idx, bool isAuto);
    void MoveDieToSaveAreaFromNetwork(MyPhysicsDie* die, bool isAuto);
    void MoveDieToPlayArea(int idx, bool isAuto, bool compact, bool forceMove);
    void MoveDieToPlayArea(MyPhysicsDie* die, bool isAuto, bool compact, bool forceMove);
    /// Every die that is on its way arrives now.
    void FinishMoves();

    // RollStateDisplay.cpp: the buttons and the shield.

    void SetRollAllowed(bool calledWhenPlayerChanged);
    void SetRollState(eState state, int numberOfRolesMade);
    void DisplayRollState(const QString& deviceName = {}, bool force = false);
    /// Shows the buttons as if another device had thrown.
    void DisplayFakeRollState(bool on);
    const BoardControls& Controls() const { return controls; }

    // SharedDice.cpp: the dice in a shared game.

    void MakeDiceAvailableForClients();
    void MakeDiceUnavailableForClients();
    /// On a joined device: the copy of a die that the host has spawned. Throws when the board is full.
    MyPhysicsDie* AddSpawnedDie(quint32 netId);
    /// On a joined device: does nothing when the copy is gone already.
    void RemoveSpawnedDie(quint32 netId);
    /// Null when no die has that id.
    MyPhysicsDie* FindSpawnedDie(quint32 netId) const;

    QByteArray GetDiceState() const;
    /// Throws what `DiceState::Read` throws.
    void SetDiceState(const QByteArray& dicestate);
    /// Throws when no die has the entry's id.
    void SetDicePlayPositionAndRotation(const DiceState& state);
    /// On a device that joins: takes the host's state and roll count. Call it once the host's game has been loaded.
    void JoinRound(const RollState& hosts);
    /// Gives the round to this device, or takes it away, wherever it stands.
    void SetRoundController(bool isRoller);

    /// Keeps the dice as they lie, for the `PrepareDice` that follows `ClearDice` when the host stops.
    void SaveDiceState();
    /// Drops the dice without a word to the router.
    void ClearDice();
    /// Dice of its own again, for a device that has left its host.
    void RestoreLocalDice();

signals:
    /// Throw was pressed on this device.
    void ThrowPressedEvent();
    /// Only where the physics runs: all dice have come to rest.
    void RollFinishedEvent();
    void AllDiceInPlayAreaEvent();
    void AllDiceInSaveAreaEvent();
    /// The last die has reached the save area, and this device has no button left to press.
    void RoundFinishedEvent();
    void DieFinishedMoveEvent(MyPhysicsDie* die);
    void CompactFinishedEvent();
    void DiceInPlayTappedEvent();
    void DiceInSaveTappedEvent();

    /// The settings, the skin or the window may have changed.
    void ConfigurationChanged();
    void ControlsChanged();

private:
    void CalculateSavePositions();
    MyPhysicsDie* AddDie();
    void RemoveDie(MyPhysicsDie* die);
    MyPhysicsDie* DieAt(int idx) const;
    int IndexOf(const MyPhysicsDie* die) const;

    bool IsLocked(bool tutorialLock) const { return TutorialRunning && tutorialLock; }
    bool AcceptsDieTap();
    void MoveAllDiceToPlayPosition();
    void AllDiceAtPlayPosition();
    void StartSyncDice();
    void RollDice();
    void WatchRoll();
    void OnRollEnd();
    void MoveAllDiceToSavePosition();

    void SlideDiceClear();
    void ExpandSaveArea(int value, double seconds);
    void CompactSaveArea(bool isAuto);
    void ShiftDie(MyPhysicsDie& die, int slot, double seconds, std::function<void()> done);
    int FirstFreeSlot() const;
    void DieAtSavePosition(MyPhysicsDie* die);
    void DieAtPlayPosition(MyPhysicsDie* die);
    void AllDiceAtSavePosition();

    QString TakeLabel() const;

    void SetNetworkDieState(const DiceState& state);
    void ApplyDieState(MyPhysicsDie& die, const DiceState& state);
    std::vector<DiceState> DiceStates() const;
    void RestoreDiceState();
    void Unspawn(MyPhysicsDie& die);

    PhysicsWorld world;
    RollBox rollBox{world};
    BoardLayout::Strip strip;
    BoardLayout::SavePositions savePositions = BoardLayout::SavePositionsIn(strip, false);
    std::vector<QRectF> keepClear;
    std::optional<std::vector<DiceState>> savedDiceState;
    Task rollEndPause;
    bool unusedThrowsClaimed = false;

    BoardControls controls;
    int LastShown_NumberOfRollsMade = -1;
    eState LastShown_State = eState::WaitingForActivation;
    bool LastShown_AI_Running = false;
    QString savedDeviceName;
};
