/*
 * Turns the state of a round into the flags that the buttons and the shield follow, by looking up
 * one table row per state. Buttons marked `Controller` depend on who holds the round, so the same
 * state can look different on two devices. The results are stored, not computed when read, so a
 * change of `RoundController` reaches the buttons only with the next `SetState`.
 */
#include "dice/board/RollState.h"

#include <array>

#include "dice/DiceRouter.h"

namespace {

// `Locked` leaves a button visible but disabled; only `Hidden` removes it.
enum eButton { Hidden, Locked, Controller, Usable };  // `Controller`: usable on the round controller's device

// Rows are found by the numeric value of `eState`, so their order must match the enum's.
struct Row {
    bool round;
    bool roll;
    bool manualFinish;
    eButton throwButton;
    eButton takeButton;
    eButton registerButton;
    bool shield;
};

// clang-format off
constexpr std::array<Row, 13> Rows{{
    // round roll  manual  throw       take        register    shield
    {false, false, false,  Hidden,     Hidden,     Locked,     false},  // WaitingForActivation
    {false, false, false,  Hidden,     Hidden,     Locked,     false},  // WaitingForRegistration
    {false, false, false,  Usable,     Hidden,     Hidden,     false},  // WaitingForFirstRoll
    {true,  false, false,  Controller, Controller, Hidden,     true},   // WaitingForNextRoll
    {true,  true,  false,  Locked,     Locked,     Hidden,     true},   // Rolling
    {true,  false, false,  Hidden,     Hidden,     Controller, true},   // AllDiceInSaveArea
    {false, false, false,  Locked,     Hidden,     Hidden,     true},   // WaitingForDiceAtSaveArea
    {false, false, false,  Locked,     Hidden,     Hidden,     true},   // Button_Roll_Pressed_WaitingFor...
    {false, false, false,  Locked,     Hidden,     Hidden,     true},   // Button_Roll_Pressed_AllDiceInPlayArea
    {true,  false, true,   Hidden,     Hidden,     Locked,     true},   // Button_Take_Pressed_WaitingFor...
    {true,  false, true,   Hidden,     Hidden,     Locked,     false},  // Button_Take_Pressed_AllDiceAtSaveArea
    {true,  false, false,  Hidden,     Hidden,     Locked,     true},   // AllRollsMade_WaitingForAllDiceAtSave
    {true,  false, false,  Hidden,     Hidden,     Locked,     false},  // AllRollsMade_AllDiceAtSaveArea
}};
// clang-format on

}  // namespace

void RollState::SetState(eState state) {
    EState = state;
    if (state == eState::WaitingForRegistration || state == eState::WaitingForFirstRoll)
        NumberOfRollsMade = 0;
    // Cleared before the buttons are worked out below, since `isUsable` reads it.
    if (state == eState::WaitingForFirstRoll)
        RoundController = false;

    // A negative value becomes huge in the cast and so also falls back to the first row.
    const Row& row = size_t(state) < Rows.size() ? Rows[size_t(state)] : Rows.front();
    const auto isUsable = [this](eButton button) {
        return button == Usable || (button == Controller && IsRoundController());
    };
    RoundInProcess = row.round;
    RollInProcess = row.roll;
    ManualFinishRequested = row.manualFinish;
    RollButtonVisible = row.throwButton != Hidden;
    // In `WaitingForNextRoll`, for example, a networked device without the round shows Throw but
    // cannot press it.
    RollButtonEnabled = isUsable(row.throwButton);
    TakeButtonVisible = row.takeButton != Hidden;
    TakeButtonEnabled = isUsable(row.takeButton);
    RegisterButtonVisible = row.registerButton != Hidden;
    RegisterButtonEnabled = isUsable(row.registerButton);
    RollShieldEnabled = row.shield;
}

bool RollState::HasReadRoll() const {
    // `WaitingForRegistration` is named separately because it resets the count and is outside the
    // round, so the second test would fail there. That test is true in `WaitingForNextRoll` after
    // one roll, and false while the dice roll.
    return EState == eState::WaitingForRegistration || (RoundInProcess && !RollInProcess && NumberOfRollsMade > 0);
}

bool RollState::IsRoundController() const {
    return RoundController || !DiceRouter::Current().IsNetworkActive();
}
