#pragma once

#include <optional>

#include "rules/settings/YatzySettingsDataV3.h"

/// Completes a current record that an earlier version wrote: missing game types, multipliers and `CountAllDice`.
void VerifyYatzySettingsDataV3(YatzySettingsDataV3& settings);

/// Replaces every value that the app cannot play with, so that no reader of the settings has to check.
void RepairSettings(YatzySettingsDataV3& settings);

int ValidateNumberOfUsers(int count);
int ValidateSkinDepth(int depth);

template <class Enum>
Enum DefinedOr(std::optional<Enum> value, Enum fallback) {
    return value && IsDefined(*value) ? *value : fallback;
}
