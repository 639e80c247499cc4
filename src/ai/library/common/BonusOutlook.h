#pragma once

#include <optional>
#include <vector>

#include "ai/library/BonusInfo.h"
#include "ai/library/common/Turn.h"

namespace Yatzy_AI {

/// Something that an entry of the outlook may have.
using BonusFlag = bool BonusInfo::*;

inline constexpr BonusFlag othersEquals = &BonusInfo::CanGetBonusWithThisRegistrationIfOthersEquals;
inline constexpr BonusFlag oneOtherPlus = &BonusInfo::CanGetBonusWithThisRegistrationIfOneOtherPlus;
inline constexpr BonusFlag othersMax = &BonusInfo::CanGetBonusWithThisRegistrationIfOthersMax;
inline constexpr BonusFlag notPossible = &BonusInfo::NotPossibleToGetBonusWithThisEntry;

/// The free upper rows, rated by what the dice would do to the bonus there: least damage first, then by row.
class BonusOutlook {
public:
    /// `rescuersNeeded` is how many other free rows must each be able to make up a shortfall with one extra die.
    BonusOutlook(const Turn& turn, int rescuersNeeded);

    std::optional<Row> First(BonusFlag flag) const;
    std::optional<Row> FirstWithPar(BonusFlag flag) const;
    std::optional<Row> FirstWithPar() const { return First(&BonusInfo::HasRequiredCount); }
    std::optional<Row> FirstBelowPar(BonusFlag flag) const;

    /// The first row of the best level there is; `None` when the upper section is full.
    Row LeastHarmful() const;

    /// Whether the upper row is free and its entry has the flag.
    bool Has(Row row, BonusFlag flag) const;

private:
    std::optional<Row> FirstWhere(auto qualifies) const;

    std::vector<BonusInfo> entries;
};

}  // namespace Yatzy_AI
