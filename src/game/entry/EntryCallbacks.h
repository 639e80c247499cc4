#pragma once

#include <functional>

using ValueAction = std::function<void(int)>;

/// What the entry popup calls with the player's choice.
struct EntryCallbacks {
    std::function<void()> onEmptyButton;
    std::function<void()> onZeroButton;
    ValueAction onValueButton;  // takes a number for `SetValueFromPopup`
    ValueAction onDiceValueButton;
    std::function<void()> onBonusButton;
};
