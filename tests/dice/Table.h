/*
 * Puts a real dice board into a test scene and stands in for the network and the turn that it
 * talks to. A press on the board goes to the router methods here, which call the board's
 * FromNetwork methods at once, so a test sees the whole round trip without a socket. The remaining
 * overrides count calls or answer from public fields that a test may set at any time. Build it,
 * call Throw() or Tap(), and let Rest() run the frames until the dice are still.
 */
#pragma once

#include <algorithm>

#include "dice/DiceRouter.h"
#include "dice/DiceTurn.h"
#include "dice/board/GameController_DiceThrower.h"
#include "dice/skins/DieData.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"
#include "support/TestScene.h"

/// A dice board without a window, and in the place of the floors above it a router and a turn that only keep count.
class Table : public TestScene, public DiceRouter, public DiceTurn {
public:
    enum class eRole { Alone, Host, Joined };

    explicit Table(quint32 seed = 1, eGameType gameType = eGameType::Yatzy, eRole role = eRole::Alone)
        : TestScene(seed), role(role) {
        // Router and turn are in place before the board starts, and so are the settings:
        // InitDiceThrower() makes five dice for Yatzy and six for Maxi. The board itself exists by
        // now, as member initialisers run before this body.
        DiceRouter::Provide(this);
        DiceTurn::Provide(this);
        settings->Load();
        Log::SetEnabled(false);
        settings->SetGameType(gameType);
        settings->SetInAppDicePlay(true);
        board->InitDiceThrower();
    }

    RollState::eState State() const { return board->rollState.EState; }
    MyPhysicsDie& Die(int idx) const { return *board->PhysicsDice.at(idx); }

    /// Runs frames until no die rolls or travels any more. Returns whether that came about.
    bool Rest(double seconds = 30) {
        const auto moves = [](const MyPhysicsDie* die) { return die->IsRolling() || die->Tween().IsRunning(); };
        // Still dice are not enough, because a host's roll stays open for a moment after the last
        // one stops.
        return WaitUntil(
            [&] { return !board->rollState.RollInProcess && std::ranges::none_of(board->PhysicsDice, moves); },
            seconds);
    }

    // Returns whether the dice came to rest in time. As host this only gathers them, and a test
    // must call board->Roll() itself.
    bool Throw() {
        board->Button_Roll_Pressed();
        return Rest();
    }

    // Whether the die is saved is read at the moment of the tap, so a second tap on the same die
    // sends it back.
    void Tap(int idx) { Die(idx).IsSaved ? board->OnSavedDieClick(&Die(idx)) : board->OnDieClick(&Die(idx)); }

    bool IsServer() const override { return role == eRole::Host; }
    bool IsClientConnectedToHost() const override { return role == eRole::Joined; }
    bool IsConnectedToSomeoneExceptMyself() const override { return role != eRole::Alone; }
    // Fresh rotations are drawn before the press returns to the board, so that they are there when
    // the roll starts.
    void Button_Roll_Pressed(int, const QString& deviceName) override {
        board->RandomizePlayRotations();
        board->Button_Roll_PressedFromNetwork(deviceName, true);
    }
    void Button_Take_Pressed() override { board->Button_Take_PressedFromNetwork(); }
    void Button_Register_Pressed() override { board->Button_Register_PressedFromNetwork(); }
    void MoveDieToSaveArea(int idx, bool isAuto) override { board->MoveDieToSaveAreaFromNetwork(idx, isAuto); }
    void MoveDieToPlayArea(int idx, bool isAuto) override { board->MoveDieToPlayArea(idx, isAuto, true, false); }
    void SendEndRoll() override { board->EndRollFromNetwork(); }
    void Report_DiceSynced() override { ++syncReports; }
    void ResetOwner() override {}
    // Counts before handing out, so the first id is 11. Unspawn() takes an id off the list but
    // never frees it for another die.
    quint32 Spawn(MyPhysicsDie&) override { return spawned.emplace_back(++lastNetId); }
    void Unspawn(MyPhysicsDie& die) override { std::erase(spawned, die.NetID); }
    void ClearBuffers(MyPhysicsDie&) override {}
    void Teleport(MyPhysicsDie&) override {}

    // Counts just the suggestions at the end of a round.
    void ShowSuggestions(bool onRoundEnd) override { roundEndSuggestions += onRoundEnd ? 1 : 0; }
    void HideSuggestions() override {}
    void ForgetDice() override {}
    int GetSavedThrows() override { return savedThrows; }
    void DecreaseSavedThrows() override { --savedThrows; }
    bool AI_Running() const override { return computerPlays; }
    void ShowPauseQuestion() override { ++pauseQuestions; }

    // Open to change during a test: the three connection questions above follow it at once.
    eRole role;
    int syncReports = 0;
    quint32 lastNetId = 10;
    std::vector<quint32> spawned;
    int roundEndSuggestions = 0;
    // Set by a test to grant extra rolls.
    int savedThrows = 0;
    bool computerPlays = false;
    int pauseQuestions = 0;

    GameState* game = Add<GameState>();
    Yatzy_Settings* settings = Add<Yatzy_Settings>();
    DieData* skins = Add<DieData>();
    GameController_DiceThrower* board = Add<GameController_DiceThrower>();
};
