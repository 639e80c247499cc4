// What the buttons and the shield show in each state of the round.

#include <algorithm>

#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {
constexpr BoardControls::Button Locked{.shown = true, .interactable = false};
// SetRollState clamps to this limit, so 5000 is stored as 1000 and a negative count as 0.
constexpr int MostRolls = 1000;

QString NamingDevice(const QString& term, const QString& name) {
    return Fill(Translate(term), {{"_DEVICE_", name}});
}
}  // namespace

// Play waits for activation only when players take turns, there is more than one of them, and the
// call does not come from a change of player. With a sheet and 3 players, false gives
// WaitingForActivation and true gives WaitingForFirstRoll; a lone player never waits.
void GameController_DiceThrower::SetRollAllowed(bool calledWhenPlayerChanged) {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const bool takesTurns = settings.IsSheet() || settings.AllowEntryInActivePlayerColumnOnly();
    const bool waitsForNextPlayer = takesTurns && settings.NumberOfPlayers() != 1 && !calledWhenPlayerChanged;
    rollState.SetState(waitsForNextPlayer ? eState::WaitingForActivation : eState::WaitingForFirstRoll);
    DisplayRollState();
}

void GameController_DiceThrower::SetRollState(eState state, int numberOfRolesMade) {
    rollState.SetState(state);
    // The count comes from another device, and must not overflow when it is raised.
    rollState.NumberOfRollsMade = std::clamp(numberOfRolesMade, 0, MostRolls);
    DisplayRollState();
}

void GameController_DiceThrower::DisplayRollState(const QString& deviceName, bool force) {
    // A blank name skips the exchange, so the last known device stays in the label. A new name
    // forces a redraw, because the count and the state may both be unchanged.
    if (!IsBlank(deviceName) && std::exchange(savedDeviceName, deviceName) != deviceName)
        force = true;
    // Only the count and the state are compared. A caller that changes something else the buttons
    // depend on, such as the round controller, has to pass `force`.
    if (!force && rollState.NumberOfRollsMade == LastShown_NumberOfRollsMade && rollState.EState == LastShown_State)
        return;
    LastShown_NumberOfRollsMade = rollState.NumberOfRollsMade;
    LastShown_State = rollState.EState;
    LastShown_AI_Running = DiceTurn::Current().AI_Running();

    if (LastShown_AI_Running) {
        controls.Throw = controls.Take = Locked;
        controls.Register = {};
    } else {
        controls.Throw = {rollState.RollButtonVisible, rollState.RollButtonEnabled};
        controls.Take = {rollState.TakeButtonVisible, rollState.TakeButtonEnabled};
        controls.Register = {rollState.RegisterButtonVisible, rollState.RegisterButtonEnabled};
    }
    controls.shieldShown = rollState.RollShieldEnabled;
    // The label names the throw to come: after 1 throw it shows 2.
    controls.throwLabel =
        Fill(Translate("Roll_MakeRoll"), {{"_THROW_", QString::number(rollState.NumberOfRollsMade + 1)}});
    controls.takeLabel = TakeLabel();
    emit ControlsChanged();
}

// Relies on savedDeviceName, which DisplayRollState updates before it asks for the label.
QString GameController_DiceThrower::TakeLabel() const {
    if (DiceTurn::Current().AI_Running())
        return NamingDevice("Roll_RollMadeByAI", Yatzy_Settings::Instance()->AIName());
    return rollState.IsRoundController() ? Translate("Roll_Take") : NamingDevice("Roll_RollMadeAt", savedDeviceName);
}

// Changes only the controls and leaves rollState alone, so switching it off can rebuild both
// buttons from the real state.
void GameController_DiceThrower::DisplayFakeRollState(bool on) {
    if (on) {
        controls.Throw = controls.Take = Locked;
        controls.takeLabel = NamingDevice("Roll_RollMadeAt", Translate("Tutorial_Net_ClientName"));
    } else {
        controls.Throw = {rollState.RollButtonVisible, rollState.RollButtonEnabled};
        controls.Take = {rollState.TakeButtonVisible, rollState.TakeButtonEnabled};
        controls.takeLabel = Translate("Roll_Take");
    }
    emit ControlsChanged();
}
