/*
 * Adds in-app dice to the pad. Throwing, taking and registering tap a button, tapping a die taps
 * its place on screen, and all of them end in WaitForDice, so the next verb finds the dice at
 * rest.
 */
#include "pad/DicePad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dice/DiceTurn.h"

DicePad::DicePad(eGameType type, int players, quint32 seed) : Pad(type, players, seed) {
    Set([](Yatzy_Settings& settings) { settings.SetInAppDicePlay(true); });
}

void DicePad::PressAndWait(UiButton* button) {
    Tap(button);
    WaitForDice();
}

void DicePad::TapDie(int idx) {
    Tap(PlaceOf(idx));
    WaitForDice();
}

bool DicePad::OffersDice(int column, eCellType row) {
    Hold(column, row);
    // Read before the popup is closed, because closing it takes the evidence away.
    const bool offers = !Reads(column, row).isEmpty() || Named("dice value");
    if (QQuickItem* close = Named("close"))
        Tap(close);
    return offers;
}

void DicePad::WaitForDice() {
    const auto moves = [](const MyPhysicsDie* die) { return die->IsRolling() || die->Tween().IsRunning(); };
    EXPECT_TRUE(WaitUntil(
        [&] { return !Board().rollState.RollInProcess && std::ranges::none_of(Board().PhysicsDice, moves); }));
    Frame();
}

void DicePad::TurnDice(const std::vector<int>& faces) {
    for (int idx = 0; const int face : faces) {
        MyPhysicsDie& die = Die(idx++);
        // Keeps the position and changes only the rotation. Faces go by index: {3, 5} turns die 0
        // to 3 and die 1 to 5, and leaves the rest as they lie.
        die.Place({die.GetPose().position, DieSides::GetRotationForNumber(face)});
    }
    DiceTurn::Current().ShowSuggestions(false);
    Frame();
}

QPointF DicePad::PlaceOf(int idx) const {
    return DiceBoardScreen::Instance()->diceCamera->WorldToScreenPoint(Die(idx).GetPose().position);
}
