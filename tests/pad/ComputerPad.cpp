/*
 * Sets up and steers a game in which one column belongs to the computer. Scores are written
 * straight into the columns in memory, and a frame is run afterwards so that the screen can
 * follow. The computer plays its turn by itself: the test only waits for a roll or for the end of
 * the turn, and may change the dice in between.
 */
#include "pad/ComputerPad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/modes/GameController_Users.h"

namespace {

bool IsFree(const InMemory_Item& item) {
    return item.IsRegistrable() && item.InCurrentGameType() && !item.CurrentValue();
}

}  // namespace

ComputerPad::ComputerPad(eGameType type, int players, int seat, quint32 seed) : DicePad(type, players, seed) {
    Scores(seat).SetIsAI(true);
    Scores(seat).SetName(Settings().AIName());
    Set([](Yatzy_Settings& settings) { settings.SetPlayAgainstDevice(true); });
    QObject::connect(&Board(), &GameController_DiceThrower::ThrowPressedEvent, [this] { ++throws; });
}

InMemory_Column& ComputerPad::Scores(int player) const {
    return GameController_Users::Instance()->columnsInMemory.at(player);
}

void ComputerPad::Prefill(int player, eCellType row, int score) {
    Scores(player).SetValue(row, score, eValueIndicator::Normal);
    Frame();
}

void ComputerPad::PrefillAllBut(int player, std::initializer_list<eCellType> freeRows) {
    for (InMemory_Item& item : Scores(player).ItemsInMemory) {
        if (IsFree(item) && std::ranges::count(freeRows, item.CellType) == 0)
            item.SetValue(0, eValueIndicator::Normal);
    }
    Frame();
}

void ComputerPad::Pass() {
    const auto& items = Scores(ActivePlayer()).ItemsInMemory;
    const auto free = std::ranges::find_if(items, IsFree);
    // A failed ASSERT returns from this function, so the end iterator is not dereferenced when the
    // column is full.
    ASSERT_NE(free, items.end());
    Cell(ActivePlayer(), free->CellType).SetValue(0);
    Game().EntryMade();
    Frame();
}

void ComputerPad::LetItRoll(const std::vector<int>& faces) {
    // Waits for the start first. The second condition already holds before the roll begins and
    // would let the faces be set too early.
    ASSERT_TRUE(WaitUntil([this] { return Board().rollState.RollInProcess; }));
    ASSERT_TRUE(WaitUntil([this] { return !Board().rollState.RollInProcess; }));
    TurnDice(faces);
}

void ComputerPad::LetItFinish() {
    ASSERT_TRUE(WaitUntil([this] { return !Computer().AI_Running; }, 300));
    Frame();
    Frame();
}
