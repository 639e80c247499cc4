/*
 * Keeps a cell's value and indicator within bounds, whether they come from play, a calculation or
 * a file. Both setters record a change in the dirty mark, while `Diff` is assigned without one.
 */
#include "rules/score/InMemory_Item.h"

#include <algorithm>

#include "rules/GameState.h"
#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

void InMemory_Item::SetCurrentValue(std::optional<int> value) {
    // A registrable cell turns 120000 into 99999 and -5 into 0, while a computed cell may reach
    // 30,000,000. An empty value stays empty.
    if (value)
        value = std::clamp(*value, 0, IsRegistrable() ? Limits::MaxCellScore : Limits::MaxColumnScore);
    dirty.Store(currentValue, value);
}

void InMemory_Item::SetValueIndicator(eValueIndicator indicator) {
    // The number may come from a file, so one outside the enum falls back to `Normal`.
    const bool defined = indicator >= eValueIndicator::Normal && indicator <= eValueIndicator::IsLeader;
    dirty.Store(valueIndicator, defined ? indicator : eValueIndicator::Normal);
}

void InMemory_Item::SetValue(std::optional<int> value, eValueIndicator indicator) {
    SetCurrentValue(value);
    SetValueIndicator(indicator);
    GameState::Instance()->PageChanged = true;
}

void InMemory_Item::ClearItem() {
    CopyFrom(OnDisk_Item{});
    // Marks the cell even if it was already empty.
    dirty.Set();
}

bool InMemory_Item::InCurrentGameType() const {
    return InGameType(Yatzy_Settings::Instance()->GameType());
}

OnDisk_Item InMemory_Item::GetOnDiskItem() const {
    return {.CellType = CellType,
            .CurrentValue = currentValue,
            .ValueIndicator = valueIndicator,
            .Diff = Diff,
            .InYatzy = InYatzy,
            .InYahtzee = InYahtzee,
            .InMaxi = InMaxi};
}

void InMemory_Item::CopyFrom(const OnDisk_Item& stored) {
    SetCurrentValue(stored.CurrentValue);
    SetValueIndicator(stored.ValueIndicator);
    // Saved throws cannot be negative, but a distance to par can.
    Diff = CellType == eCellType::TotalSummary
               ? std::clamp(stored.Diff, 0, Limits::MaxSavedThrows)
               : std::clamp(stored.Diff, -Limits::MaxColumnScore, Limits::MaxColumnScore);
}
