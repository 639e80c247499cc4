#pragma once

#include "dice/board/GameController_DiceThrower.h"
#include "dice/view/DiceBoardScreen.h"
#include "pad/Pad.h"

/// The app with in-app dice on, and the verbs of a player at the board. Each verb returns when the dice lie still.
class DicePad : public Pad {
public:
    using Pad::Pad;
    DicePad(eGameType type, int players, quint32 seed = 1);

    void Throw() { PressAndWait(Strip().button_Throw); }
    void Take() { PressAndWait(Strip().button_Take); }
    void Register() { PressAndWait(Strip().button_Register); }
    void TapDie(int idx);
    void WaitForDice();
    /// Holds the cell, and gives whether that entered a dice value there or opened the popup with one; closes the
    /// popup.
    bool OffersDice(int column, eCellType row);

    /// Turns the dice, where they lie, to show these faces, as if the last roll had ended so.
    void TurnDice(const std::vector<int>& faces);
    /// Throws, lets the dice show these faces, and takes them: a round whose dice are known.
    void ThrowAndTake(const std::vector<int>& faces) {
        Throw();
        TurnDice(faces);
        Take();
    }
    /// Where the die is seen, in the units that `Centre` gives.
    QPointF PlaceOf(int idx) const;

    GameController_DiceThrower& Board() const { return *GameController_DiceThrower::Instance(); }
    DiceStrip& Strip() const { return *DiceBoardScreen::Instance()->Strip(); }
    MyPhysicsDie& Die(int idx) const { return *Board().PhysicsDice.at(idx); }

private:
    void PressAndWait(UiButton* button);
};
