#pragma once

#include <array>
#include <vector>

#include "rules/Enums.h"

/// What the entry popup offers for a row under the current rules.
namespace EntryLayout {

enum class eOffer { Strips, Sums, SingleDice, YatzyButton };
eOffer OfferFor(eCellType row);

/// For a row that is entered by strips: how many dice of one face the left, the middle and the right panel each stand
/// for. A panel with 0 is not needed; the upper rows and those with a fixed score have 1 on the left.
std::array<int, 3> GroupsOf(eCellType row);

/// The faces on each strip of a panel. A strip without any stands for the row's fixed score.
std::vector<std::vector<int>> StripsOf(eCellType row, ePanelType panel);

}  // namespace EntryLayout
