// Moves of single dice into the save area, which stays sorted by face, and back into play.

#include <QPointer>
#include <algorithm>

#include "dice/DiceRouter.h"
#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "dice/body/VectorText.h"

using enum RollState::eState;

namespace {
// Seconds.
constexpr double DieMoveManualTime = 0.2;
constexpr double DieAutoMoveToSaveTime = 0.8;
constexpr double DieAutoMoveToPlayTime = 0.5;
constexpr double DieAutoMoveToPlayTimeRoller = 1.5;
constexpr double DieSlideClearTime = 0.3;

/// Where the other dice lie in the play area, or are about to.
std::vector<Pose> PosesInPlay(const std::vector<MyPhysicsDie*>& dice, const MyPhysicsDie* except) {
    std::vector<Pose> poses;
    for (const MyPhysicsDie* die : dice) {
        if (die != except && !die->HoldsSlot())
            poses.push_back(die->Tween().Destination());
    }
    return poses;
}
}  // namespace

void GameController_DiceThrower::MoveDieToSaveAreaFromNetwork(int idx, bool isAuto) {
    if (MyPhysicsDie* die = DieAt(idx))
        MoveDieToSaveAreaFromNetwork(die, isAuto);
}

void GameController_DiceThrower::MoveDieToSaveAreaFromNetwork(MyPhysicsDie* die, bool isAuto) {
    if (die->HoldsSlot())
        return;
    // One that is still on its way into play turns round, and keeps the play pose that it was heading for.
    if (!die->IsTravelling())
        die->StorePlayPosition();
    die->IsSaved = false;
    die->SaveSlot = MyPhysicsDie::NoSlot;

    const double seconds = isAuto ? DieAutoMoveToSaveTime : DieMoveManualTime;
    ExpandSaveArea(die->Value(), seconds);
    die->SaveSlot = FirstFreeSlot();
    const Pose target{savePositions.at(die->SaveSlot), DieSides::GetRotationForNumber(die->Value())};
    Log::Line("VelmorrinV2: GameController_DiceThrower.MoveDieToSaveAreaFromNetwork [name={0}, slot={1}, position={2}]",
              die->Name(), die->SaveSlot, target.position);
    die->Travel(target, seconds, [this, die] { DieAtSavePosition(die); });
}

void GameController_DiceThrower::ExpandSaveArea(int value, double seconds) {
    for (MyPhysicsDie* die : PhysicsDice) {
        if (die->HoldsSlot() && die->Value() > value && die->SaveSlot + 1 < BoardLayout::SlotCount)
            ShiftDie(*die, die->SaveSlot + 1, seconds, {});
    }
}

int GameController_DiceThrower::FirstFreeSlot() const {
    for (int slot = 0; slot < BoardLayout::SlotCount; ++slot) {
        const auto holds = [slot](const MyPhysicsDie* die) { return die->HoldsSlot() && die->SaveSlot == slot; };
        if (std::ranges::none_of(PhysicsDice, holds))
            return slot;
    }
    return 0;
}

void GameController_DiceThrower::ShiftDie(MyPhysicsDie& die, int slot, double seconds, std::function<void()> done) {
    die.SaveSlot = slot;
    if (die.IsTravelling())
        die.Tween().Redirect(savePositions.at(slot), seconds);
    else
        die.Tween().Start({savePositions.at(slot), die.GetPose().rotation}, seconds, std::move(done));
}

void GameController_DiceThrower::CompactSaveArea(bool isAuto) {
    Log::Line("VelmorrinV2: GameController_DiceThrower.CompactSaveArea");
    std::vector<MyPhysicsDie*> saved;
    std::ranges::copy_if(PhysicsDice, std::back_inserter(saved), &MyPhysicsDie::HoldsSlot);
    std::ranges::stable_sort(saved, {}, &MyPhysicsDie::SaveSlot);

    bool movedAny = false;
    for (int slot = 0; MyPhysicsDie * die : saved) {
        if (die->SaveSlot != slot) {
            ShiftDie(*die, slot, isAuto ? DieAutoMoveToPlayTime : DieMoveManualTime,
                     [this, isAuto] { CompactSaveArea(isAuto); });
            movedAny = true;
        }
        ++slot;
    }
    if (!movedAny)
        emit CompactFinishedEvent();
}

void GameController_DiceThrower::DieAtSavePosition(MyPhysicsDie* die) {
    Log::Line("VelmorrinV2: GameController_DiceThrower.DieAtSavePosition [idx={0}, name={1}, slot={2}, position={3}]",
              IndexOf(die), die->Name(), die->SaveSlot, die->GetPose().position);
    die->IsSaved = true;
    // A listener may reset the board, which destroys the die.
    const QPointer<MyPhysicsDie> arrived(die);
    emit DieFinishedMoveEvent(die);
    if (arrived && AllPhysDieSaved() && std::ranges::none_of(PhysicsDice, &MyPhysicsDie::IsTravelling))
        AllDiceAtSavePosition();
}

void GameController_DiceThrower::AllDiceAtSavePosition() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.DieAtSavePosition all dice saved");
    switch (rollState.EState) {
    case AllRollsMade_WaitingForAllDiceAtSave:
        rollState.SetState(WaitingForRegistration);
        DiceTurn::Current().ShowSuggestions(true);
        break;
    case Button_Take_Pressed_WaitingForAllDiceAtSaveArea:
        rollState.SetState(Button_Take_Pressed_AllDiceAtSaveArea);
        DiceTurn::Current().ShowSuggestions(true);
        break;
    // The turn has passed on meanwhile, and the next player must not be left with a Register button.
    case WaitingForFirstRoll:
    case WaitingForActivation: return;
    default: rollState.SetState(AllDiceInSaveArea); break;
    }
    DisplayRollState();
    emit AllDiceInSaveAreaEvent();
    if (rollState.RegisterButtonVisible && !rollState.RegisterButtonEnabled)
        emit RoundFinishedEvent();
}

void GameController_DiceThrower::MoveDieToPlayArea(int idx, bool isAuto, bool compact, bool forceMove) {
    if (MyPhysicsDie* die = DieAt(idx))
        MoveDieToPlayArea(die, isAuto, compact, forceMove);
}

void GameController_DiceThrower::MoveDieToPlayArea(MyPhysicsDie* die, bool isAuto, bool compact, bool forceMove) {
    // While the board gathers the dice at the end of a round, one that went back would keep it waiting for ever.
    const bool isGathering = rollState.EState == AllRollsMade_WaitingForAllDiceAtSave ||
                             rollState.EState == Button_Take_Pressed_WaitingForAllDiceAtSaveArea;
    const bool mayReturn = rollState.RoundInProcess && !rollState.RollInProcess && !isGathering;
    if (!die->HoldsSlot() || !(mayReturn || forceMove))
        return;

    // Another device may be a little ahead of this one, and have seen the die arrive.
    die->IsSaved = true;
    die->PlayPosition = BoardLayout::FreeSpot({die->PlayPosition, die->PlayRotation}, PosesInPlay(PhysicsDice, die));
    Log::Line("VelmorrinV2: GameController_DiceThrower.MoveDieToPlayArea [name={0}, position={1}]", die->Name(),
              die->PlayPosition);
    const double autoSeconds = ImTheRoller ? DieAutoMoveToPlayTimeRoller : DieAutoMoveToPlayTime;
    die->Travel({die->PlayPosition, die->PlayRotation}, isAuto ? autoSeconds : DieMoveManualTime,
                [this, die] { DieAtPlayPosition(die); });
    if (compact)
        CompactSaveArea(isAuto);
}

void GameController_DiceThrower::DieAtPlayPosition(MyPhysicsDie* die) {
    Log::Line("VelmorrinV2: GameController_DiceThrower.DieAtPlayPosition [idx={0}, name={1}, position={2}]",
              IndexOf(die), die->Name(), die->PlayPosition);
    die->SetPlayBehavior();
    die->IsSaved = false;
    die->SaveSlot = MyPhysicsDie::NoSlot;

    if (rollState.EState != Button_Roll_Pressed_WaitingForDiceToBeMovedToPlayArea)
        die->ConnectToSync();
    else if (AllPhysDieActive())
        AllDiceAtPlayPosition();
    if (rollState.EState == AllDiceInSaveArea)
        rollState.SetState(WaitingForNextRoll);
    DisplayRollState();
    emit DieFinishedMoveEvent(die);
}

// A die between the two areas can neither be thrown nor be kept.
void GameController_DiceThrower::FinishMoves() {
    for (const auto& die : std::vector<QPointer<MyPhysicsDie>>(PhysicsDice.begin(), PhysicsDice.end())) {
        if (die && die->IsTravelling())
            die->Tween().Finish();
    }
}

// A die that comes to rest under the strip or the menu would hide what a player presses, and take the press meant for
// it. It slides clear before the roll's faces are read, and its copies on the joined devices follow it there.
void GameController_DiceThrower::SlideDiceClear() {
    const bool awaitsLaunch = rollState.EState == Button_Roll_Pressed_WaitingForDiceToBeMovedToPlayArea ||
                              rollState.EState == Button_Roll_Pressed_AllDiceInPlayArea;
    if (keepClear.empty() || awaitsLaunch || DiceRouter::Current().IsClientConnectedToHost())
        return;
    for (MyPhysicsDie* die : PhysicsDice) {
        const bool liesInPlay = !die->HoldsSlot() && !die->IsTravelling() && !die->IsSliding() && !die->IsRolling();
        if (!liesInPlay || !die->Body().IsSleeping() || !BoardLayout::Covers(keepClear, die->GetPose()))
            continue;
        const auto spot = BoardLayout::ClearSpot(die->GetPose(), PosesInPlay(PhysicsDice, die), keepClear);
        if (!spot)
            continue;
        Log::Line("VelmorrinV2: GameController_DiceThrower.SlideDiceClear [name={0}, from={1}, to={2}]", die->Name(),
                  die->GetPose().position, *spot);
        die->Slide(*spot, DieSlideClearTime);
    }
}
