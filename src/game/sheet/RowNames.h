#pragma once

#include <QString>
#include <vector>

#include "rules/Enums.h"

/// The row's label in the current game type and language.
QString GetThrowName(eCellType cellType);

/// The rows of the current game type from top to bottom, with Full House and Chance where the rules put them.
std::vector<eCellType> RowOrder();
