// The round of throws: Throw, the roll and its end, Take, Register, and taps on dice.

#include <algorithm>

#include "dice/DiceRouter.h"
#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"

using enum RollState::eState;

namespace {
// The throws that a round has without saved ones.
constexpr int RollsPerRound = 3;
// Lets the joined devices' dice catch up before they are read.
constexpr double RollEndPauseSeconds = 0.1;

void LogMoment(const char* operation) {
    Log::Line("VelmorrinV2: GameController_DiceThrower.{0} [{1}]", operation, TimeOfDay);
}
}  // namespace

void GameController_DiceThrower::Button_Roll_Pressed() {
    if (IsLocked(ThrowPressDisabled))
        return;
    LogMoment("Button_Roll_Pressed");
    if (GameState::Instance()->popupOpen)
        return;
    // The press changes no roll state here; that happens in `Button_Roll_PressedFromNetwork`, when
    // the router calls it.
    DiceRouter::Current().Button_Roll_Pressed(rollState.NumberOfRollsMade, Yatzy_Settings::Instance()->NetworkName());
    emit ThrowPressedEvent();
}

void GameController_DiceThrower::RandomizePlayRotations() {
    // Later throws start from where the dice lie, so only a round without a finished roll gets new
    // start poses.
    if (rollState.NumberOfRollsMade != 0)
        return;
    for (MyPhysicsDie* die : PhysicsDice) {
        // For the eye alone: the launch makes the result independent of it.
        die->PlayRotation = DieSides::GetRotationForNumber(Scene::Current().Chance().Range(1, 6));
        die->PlayPosition = BoardLayout::BasePosition(IndexOf(die), Yatzy_Settings::Instance()->IsMaxi());
    }
}

void GameController_DiceThrower::Button_Roll_PressedFromNetwork(const QString& deviceName, bool imTheRoller) {
    LogMoment("Button_Roll_PressedFromNetwork");
    ImTheRoller = imTheRoller;
    rollState.RoundController = imTheRoller;
    if (rollState.NumberOfRollsMade > 0) {
        // The count is of finished rolls, so a count of 3 means that a fourth throw is being asked
        // for, and that one costs a saved throw.
        if (rollState.NumberOfRollsMade >= RollsPerRound)
            DiceTurn::Current().DecreaseSavedThrows();
        // Dice still on their way arrive first, so that the roll starts with none in transit
        // between the areas.
        FinishMoves();
        Roll();
    } else {
        const bool allowsSavedThrows = Yatzy_Settings::Instance()->AllowSavedThrows();
        // The number counts the rolls after the first: 2 without saved throws, and 4 with two of
        // them, which makes five rolls in all.
        AvailableRolls = RollsPerRound - 1 + (allowsSavedThrows ? DiceTurn::Current().GetSavedThrows() : 0);
        unusedThrowsClaimed = false;
        MoveAllDiceToPlayPosition();
    }
    DisplayRollState(deviceName);
}

void GameController_DiceThrower::MoveAllDiceToPlayPosition() {
    LogMoment("MoveAllDiceToPlayPosition");
    // The turn can pass on while the last round's dice are still on their way to the save area.
    if (rollState.EState != Button_Roll_Pressed_WaitingForDiceToBeMovedToPlayArea)
        FinishMoves();
    rollState.SetState(Button_Roll_Pressed_WaitingForDiceToBeMovedToPlayArea);
    for (MyPhysicsDie* die : PhysicsDice) {
        die->ClearBuffers();
        // Nothing is compacted, since all the slots are being emptied.
        MoveDieToPlayArea(die, true, false, true);
    }
    // It can also pass on while they all lie in the play area, and then no die is going to arrive.
    if (AllPhysDieActive())
        AllDiceAtPlayPosition();
}

// When no other device is connected, `StartSyncDice` starts the roll at once, so the state is
// already `Rolling` by the time the event goes out.
void GameController_DiceThrower::AllDiceAtPlayPosition() {
    rollState.SetState(Button_Roll_Pressed_AllDiceInPlayArea);
    StartSyncDice();
    emit AllDiceInPlayAreaEvent();
}

void GameController_DiceThrower::StartSyncDice() {
    LogMoment("StartSyncDice");
    // Also on a host that is alone, since a device may join in mid-round.
    for (MyPhysicsDie* die : PhysicsDice)
        die->ConnectToSync();
    if (DiceRouter::Current().IsConnectedToSomeoneExceptMyself())
        DiceRouter::Current().Report_DiceSynced();
    else
        RollDice();
}

// A joined device does not run the roll itself. It only enters the state, and `WatchRoll` leaves
// the end to the host as well.
void GameController_DiceThrower::Roll() {
    if (DiceRouter::Current().IsServerOrStandalone())
        RollDice();
    else
        rollState.SetState(Rolling);
}

void GameController_DiceThrower::RollDice() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.RollDice");
    // A pause left from an earlier roll would otherwise end this one too soon.
    rollEndPause.Cancel();
    rollState.SetState(Rolling);
    DisplayRollState();
    for (MyPhysicsDie* die : PhysicsDice) {
        // Dice that hold a slot stay where they are: with two of five saved, three roll. With all
        // five saved none does, and `WatchRoll` ends the roll once nothing moves or slides.
        if (die->SaveSlot == MyPhysicsDie::NoSlot)
            die->Roll();
    }
}

// Asked every frame, so a roll also ends when its last moving die is taken off the board, or when it had none.
void GameController_DiceThrower::WatchRoll() {
    // `RollInProcess` stays true during the pause, so without the check of `rollEndPause` every
    // frame would start the pause again.
    const DiceRouter& router = DiceRouter::Current();
    const bool isSliding = std::ranges::any_of(PhysicsDice, &MyPhysicsDie::IsSliding);
    if (!rollState.RollInProcess || AnyPhysDiesMoving() || isSliding || router.IsClientConnectedToHost() ||
        rollEndPause.IsRunning())
        return;
    if (router.IsConnectedToSomeoneExceptMyself())
        rollEndPause = Scene::Current().Tasks().After(RollEndPauseSeconds, this, [this] { OnRollEnd(); });
    else
        OnRollEnd();
}

void GameController_DiceThrower::OnRollEnd() {
    // The state may have changed during the pause, and then there is no roll left to end.
    if (!rollState.RollInProcess)
        return;
    LogMoment("OnRollEnd");
    DiceRouter::Current().SendEndRoll();
    emit RollFinishedEvent();
}

void GameController_DiceThrower::EndRollFromNetwork() {
    DiceTurn::Current().ShowSuggestions(false);
    const int lastRoll = TutorialRunning ? RollsPerRound - 1 : AvailableRolls;
    // Compares the count before this roll and then raises it. With `AvailableRolls` at 2, the
    // rolls that start at 0 and 1 lead to `WaitingForNextRoll`; the one that starts at 2 ends the
    // throws and leaves the count at 3. The tutorial ignores saved throws.
    if (rollState.NumberOfRollsMade++ >= lastRoll) {
        rollState.SetState(AllRollsMade_WaitingForAllDiceAtSave);
        DiceRouter::Current().ResetOwner();
        MoveAllDiceToSavePosition();
    } else {
        rollState.SetState(WaitingForNextRoll);
    }
    DisplayRollState();
}

void GameController_DiceThrower::MoveAllDiceToSavePosition() {
    const auto isSettled = [](const MyPhysicsDie* die) { return die->IsSaved && !die->IsTravelling(); };
    // When every die is already in its slot, none is going to arrive, so the closing step is
    // called directly.
    if (std::ranges::all_of(PhysicsDice, isSettled)) {
        AllDiceAtSavePosition();
        return;
    }
    for (MyPhysicsDie* die : PhysicsDice)
        MoveDieToSaveAreaFromNetwork(die, true);
}

void GameController_DiceThrower::Button_Take_Pressed() {
    if (IsLocked(TakePressDisabled))
        return;
    DiceRouter::Current().ResetOwner();
    DiceRouter::Current().Button_Take_Pressed();
}

void GameController_DiceThrower::Button_Take_PressedFromNetwork() {
    // Set before the dice move, because `AllDiceAtSavePosition` can run within the next call, and
    // setting the state afterwards would overwrite what it leaves.
    rollState.SetState(Button_Take_Pressed_WaitingForAllDiceAtSaveArea);
    MoveAllDiceToSavePosition();
    DisplayRollState();
}

void GameController_DiceThrower::Button_Register_Pressed() {
    if (IsLocked(RegisterPressDisabled))
        return;
    DiceRouter::Current().ResetOwner();
    DiceRouter::Current().Button_Register_Pressed();
}

void GameController_DiceThrower::Button_Register_PressedFromNetwork() {
    // Entering this state resets the roll count to 0, so `ClaimUnusedThrows` has to be called
    // earlier to yield anything.
    rollState.SetState(WaitingForRegistration);
    DisplayRollState();
}

int GameController_DiceThrower::ClaimUnusedThrows() {
    const int rolls = rollState.NumberOfRollsMade;
    // The flag is tested last, so a call that finds nothing to claim does not use the claim up.
    // After one roll the first claim gives 2, after two rolls 1, and after three or more 0.
    if (rolls < 1 || rolls >= RollsPerRound || std::exchange(unusedThrowsClaimed, true))
        return 0;
    return RollsPerRound - rolls;
}

// Not a plain query: while the computer player runs, a tap brings up the pause question and is
// refused.
bool GameController_DiceThrower::AcceptsDieTap() {
    if (DiceTurn::Current().AI_Running()) {
        DiceTurn::Current().ShowPauseQuestion();
        return false;
    }
    return !IsLocked(DicePressDisabled);
}

void GameController_DiceThrower::OnDieClick(MyPhysicsDie* die) {
    // A die that has been put down for the first roll shows a face that nobody threw.
    const bool awaitsFirstRoll = rollState.EState == Button_Roll_Pressed_WaitingForDiceToBeMovedToPlayArea ||
                                 rollState.EState == Button_Roll_Pressed_AllDiceInPlayArea;
    if (!AcceptsDieTap() || !rollState.IsRoundController() || die->IsRolling() || awaitsFirstRoll)
        return;
    // The router is given the index, since a pointer means nothing on another device.
    DiceRouter::Current().MoveDieToSaveArea(IndexOf(die), false);
    emit DiceInPlayTappedEvent();
}

void GameController_DiceThrower::OnSavedDieClick(MyPhysicsDie* die) {
    if (!AcceptsDieTap())
        return;
    DiceRouter::Current().MoveDieToPlayArea(IndexOf(die), false);
    emit DiceInSaveTappedEvent();
}
