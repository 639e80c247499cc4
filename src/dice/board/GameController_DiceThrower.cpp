/*
 * Sets the dice board up, changes its number of dice and advances its physics every frame. A
 * change of configuration runs through `DiceConfigurationChanged`, which computes the slot
 * positions before the dice are made, because a new die takes its pose from them. `PhysicsDice` is
 * shared by nearly all of it: a die's place in that list is its index, so dice are added and
 * removed at the end. The frame update also watches for the end of a roll, which the round of
 * throws depends on.
 */
#include "dice/board/GameController_DiceThrower.h"

#include <algorithm>

#include "dice/DiceRouter.h"
#include "dice/DiceTurn.h"
#include "dice/body/VectorText.h"
#include "dice/skins/DieData.h"
#include "look/help/GameController_HelpModalPanel.h"
#include "rules/settings/Yatzy_Settings.h"

GameController_DiceThrower::~GameController_DiceThrower() {
    // The dice were built on `world`, a member, so they have to go before the members are
    // destroyed.
    ClearDice();
}

void GameController_DiceThrower::Awake() {
    On(&Scene::Current().Texts(), &Translator::Changed, [this] {
        if (LastShown_NumberOfRollsMade >= 0)
            DisplayRollState({}, true);
    });
}

// The order matters: `WatchRoll` comes after the physics step and the sliding, so it judges the
// dice as this frame leaves them, and a die that is still sliding keeps the roll open.
void GameController_DiceThrower::Update() {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (!settings.InAppDicePlay())
        return;
    world.SetGravity({0, -settings.DiceSpeed(), 0});
    world.Advance(Scene::Current().DeltaTime());
    SlideDiceClear();
    WatchRoll();
    // The computer player's turn begins and ends between changes of state.
    if (DiceTurn::Current().AI_Running() != LastShown_AI_Running)
        DisplayRollState({}, true);
}

void GameController_DiceThrower::InitDiceThrower() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.InitDiceThrower");
    // A joined device makes no dice, and would be left without the host's.
    if (DiceRouter::Current().IsServerOrStandalone())
        RemoveAllDice();
    // A fresh state stands at `WaitingForFirstRoll` with no rolls made. It is set before the calls
    // below, which display it.
    rollState = {};
    DiceConfigurationChanged();
    DisplayRollState();
    DiceTurn::Current().ForgetDice();
}

void GameController_DiceThrower::DiceConfigurationChanged() {
    emit ConfigurationChanged();
    if (!Yatzy_Settings::Instance()->InAppDicePlay()) {
        DisableDiceCamera();
        MakeDiceUnavailableForClients();
        return;
    }
    Log::Line("VelmorrinV2: GameController_DiceThrower.DiceConfigurationChanged");
    CalculateSavePositions();
    PrepareDice();
    DieData::Instance()->ChangeDiceSkin();
    DisplayRollState();
    EnableDiceCamera();
    MakeDiceAvailableForClients();
}

// `std::exchange` stores the new strip and returns the old one, so the recalculation already reads
// the new value, and an equal strip moves nothing.
void GameController_DiceThrower::SetStrip(BoardLayout::Strip value) {
    if (std::exchange(strip, value) != value)
        CalculateSavePositions();
}

void GameController_DiceThrower::CalculateSavePositions() {
    savePositions = BoardLayout::SavePositionsIn(strip, Yatzy_Settings::Instance()->IsMaxi());
    Log::Line("VelmorrinV2: GameController_DiceThrower.CalculateSavePositions [{0}, {1}, {2}, {3}, {4}]",
              savePositions[0], savePositions[1], savePositions[2], savePositions[3], savePositions[4]);
    // A die without a slot is passed over. One that holds a slot gets the slot's new position as
    // the end of its move.
    for (MyPhysicsDie* die : PhysicsDice) {
        if (die->HoldsSlot())
            die->Tween().MoveEnd(savePositions.at(die->SaveSlot));
    }
}

void GameController_DiceThrower::PrepareDice() {
    Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const size_t target = settings.IsMaxi() ? 6 : 5;
    // A joined device has the dice that its host spawns, which may come before the host's settings.
    if (!settings.InAppDicePlay() || PhysicsDice.size() == target || DiceRouter::Current().IsClientConnectedToHost())
        return;
    Log::Line("VelmorrinV2: GameController_DiceThrower.PrepareDice [count={0}, target={1}]", PhysicsDice.size(),
              target);
    while (PhysicsDice.size() > target) {
        RemoveDie(PhysicsDice.back());
        // The removed die has the highest index but not necessarily the last slot, so its going
        // can leave a gap between the saved dice.
        CompactSaveArea(true);
    }
    while (PhysicsDice.size() < target)
        AddDie();
    // Reached only when the number of dice was wrong, as it is after `ClearDice`; a board that is
    // already complete returns above and restores nothing.
    RestoreDiceState();
}

// The index is the count before the die is appended. The third die, for example, gets index 2,
// lies in slot 2 and shows a 3. Its `PlayPosition` is set apart from its pose, for the first
// throw.
MyPhysicsDie* GameController_DiceThrower::AddDie() {
    const int idx = int(PhysicsDice.size());
    const Pose pose{savePositions.at(idx), DieSides::GetRotationForNumber(idx + 1)};
    Log::Line("VelmorrinV2: GameController_DiceThrower.PrepareLocalDie [idx={0}]", idx);
    auto* die = new MyPhysicsDie(world, Format("Die {0}", idx), pose, this);
    die->PlayPosition = BoardLayout::BasePosition(idx, Yatzy_Settings::Instance()->IsMaxi());
    die->SaveSlot = idx;
    return PhysicsDice.emplace_back(die);
}

void GameController_DiceThrower::RemoveDie(MyPhysicsDie* die) {
    // Unspawning needs the living die, so it comes before the delete.
    if (DiceRouter::Current().IsServer())
        Unspawn(*die);
    std::erase(PhysicsDice, die);
    delete die;
    DiceTurn::Current().ForgetDice();
}

void GameController_DiceThrower::RemoveAllDice() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.RemoveAllDice");
    while (!PhysicsDice.empty())
        RemoveDie(PhysicsDice.back());
}

void GameController_DiceThrower::ClearDice() {
    // The list is emptied before the first die is deleted, so it never holds a pointer to a
    // deleted die.
    qDeleteAll(std::exchange(PhysicsDice, {}));
}

void GameController_DiceThrower::EnableDiceCamera() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.EnableDiceCamera");
    if (Yatzy_Settings::Instance()->InAppDicePlay())
        GameController_HelpModalPanel::SetDiceCameraActive(true);
}

void GameController_DiceThrower::DisableDiceCamera() {
    Log::Line("VelmorrinV2: GameController_DiceThrower.DisableDiceCamera");
    GameController_HelpModalPanel::SetDiceCameraActive(false);
}

MyPhysicsDie* GameController_DiceThrower::DieAt(int idx) const {
    // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
    // 5 on a board of five.
    return size_t(idx) < PhysicsDice.size() ? PhysicsDice[idx] : nullptr;
}

// A die that is not on the board yields the number of dice, an index for which `DieAt` returns
// null.
int GameController_DiceThrower::IndexOf(const MyPhysicsDie* die) const {
    return int(std::ranges::find(PhysicsDice, die) - PhysicsDice.begin());
}

std::vector<int> GameController_DiceThrower::Faces() const {
    std::vector<int> faces;
    std::ranges::transform(PhysicsDice, std::back_inserter(faces), &MyPhysicsDie::Value);
    return faces;
}

bool GameController_DiceThrower::AnyPhysDiesMoving() const {
    return std::ranges::any_of(PhysicsDice, &MyPhysicsDie::IsRolling);
}

bool GameController_DiceThrower::AllPhysDieSaved() const {
    return std::ranges::all_of(PhysicsDice, &MyPhysicsDie::IsSaved);
}

// On an empty board both this and `AllPhysDieSaved` are true.
bool GameController_DiceThrower::AllPhysDieActive() const {
    return std::ranges::none_of(PhysicsDice, &MyPhysicsDie::IsSaved);
}
