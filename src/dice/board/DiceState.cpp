#include "dice/board/DiceState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "dice/board/BoardLayout.h"
#include "dice/body/RollBox.h"
#include "platform/nrbf/Nrbf.h"

namespace {

bool IsRotation(const SerializableQuaternion& stored) {
    return std::abs(stored.ToRotation().length() - 1) < 0.01f;
}

// A die outside the box, or with a pose that is no number, would never come to rest.
bool IsPossible(const DiceState& die) {
    const bool hasSlot = die.SaveSlot >= 0 && die.SaveSlot < BoardLayout::SlotCount;
    return (hasSlot || !die.IsSaved) && RollBox::Contains(die.PlayPosition.ToVector()) &&
           IsRotation(die.PlayRotation) && IsRotation(die.SaveRotation);
}

}  // namespace

std::vector<DiceState> DiceState::Read(const QByteArray& dicestate) {
    auto dice = nrbf::Read<std::vector<DiceState>>(dicestate);
    if (!std::ranges::all_of(dice, IsPossible))
        throw std::runtime_error("The dice state holds a die that does not fit the board.");
    std::ranges::stable_sort(dice, {}, &DiceState::NetID);
    return dice;
}
