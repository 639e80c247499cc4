#pragma once

#include <string_view>

#include "platform/nrbf/Description.h"

/// Where a round of throws stands, and what the board's buttons and shield do there.
struct RollState {
    enum class eState {
        WaitingForActivation,
        WaitingForRegistration,
        WaitingForFirstRoll,
        WaitingForNextRoll,
        Rolling,
        AllDiceInSaveArea,
        WaitingForDiceAtSaveArea,
        Button_Roll_Pressed_WaitingForDiceToBeMovedToPlayArea,
        Button_Roll_Pressed_AllDiceInPlayArea,
        Button_Take_Pressed_WaitingForAllDiceAtSaveArea,
        Button_Take_Pressed_AllDiceAtSaveArea,
        AllRollsMade_WaitingForAllDiceAtSave,
        AllRollsMade_AllDiceAtSaveArea,
    };
    friend constexpr std::string_view StreamName(eState) { return "RollState+eState"; }

    /// Enters a state and sets every flag for it. An unknown state gets the flags of `WaitingForActivation`.
    void SetState(eState state);
    /// Whether this device may tap the dice and go on with the round. One that plays alone always may.
    bool IsRoundController() const;
    /// Whether the dice lie as a roll of this round has left them, for the round's player to enter.
    bool HasReadRoll() const;

    int NumberOfRollsMade = 0;
    bool ManualFinishRequested = false;
    bool RoundInProcess = false;
    bool RollInProcess = false;
    bool AllowRoll = false;
    bool RollButtonVisible = true;
    bool RollButtonEnabled = true;
    bool TakeButtonEnabled = false;
    bool TakeButtonVisible = false;
    bool RegisterButtonEnabled = false;
    bool RegisterButtonVisible = false;
    bool RollShieldEnabled = false;
    eState EState = eState::WaitingForFirstRoll;
    /// This device pressed Throw for the current round, or took the round over.
    bool RoundController = false;

    static constexpr auto Stream = nrbf::Class(
        "RollState", nrbf::Member("NumberOfRollsMade", &RollState::NumberOfRollsMade),
        nrbf::Member("<ManualFinishRequested>k__BackingField", &RollState::ManualFinishRequested),
        nrbf::Member("<RoundInProcess>k__BackingField", &RollState::RoundInProcess),
        nrbf::Member("<RollInProcess>k__BackingField", &RollState::RollInProcess),
        nrbf::Member("<AllowRoll>k__BackingField", &RollState::AllowRoll),
        nrbf::Member("<RollButtonVisible>k__BackingField", &RollState::RollButtonVisible),
        nrbf::Member("<RollButtonEnabled>k__BackingField", &RollState::RollButtonEnabled),
        nrbf::Member("<TakeButtonEnabled>k__BackingField", &RollState::TakeButtonEnabled),
        nrbf::Member("<TakeButtonVisible>k__BackingField", &RollState::TakeButtonVisible),
        nrbf::Member("<RegisterButtonEnabled>k__BackingField", &RollState::RegisterButtonEnabled),
        nrbf::Member("<RegisterButtonVisible>k__BackingField", &RollState::RegisterButtonVisible),
        nrbf::Member("<RollShieldEnabled>k__BackingField", &RollState::RollShieldEnabled),
        nrbf::Member("EState", &RollState::EState), nrbf::Member("RoundController", &RollState::RoundController));
};
