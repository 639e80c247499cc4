#pragma once

#include <span>
#include <vector>

#include "rules/Enums.h"
#include "rules/settings/GameSettingsDataV3.h"

/// The reference score of one row: an entry of the par table or of the maximum table.
struct DefaultValue {
    int Value = 0;
    eCellType CellType = eCellType::Ones;
};

/// What each row is expected to bring; the upper section adds up to the bonus limit.
std::vector<DefaultValue> ParTable(eGameType type, const GameSettingsDataV3& rules);

/// The most that the dice can bring in each row.
std::vector<DefaultValue> MaximumTable(eGameType type, const GameSettingsDataV3& rules);

/// A row's value in a table, 0 for a row that it lacks.
int ValueOf(std::span<const DefaultValue> table, eCellType row);
