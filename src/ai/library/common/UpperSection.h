#pragma once

#include <array>

#include "ai/library/Bridge.h"

namespace Yatzy_AI {

/// Where the upper sum ends against the bonus limit if every free row makes par.
enum class eBonusLevel { Under = -1, On = 0, Over = 1 };

/// The upper rows of a column, measured against par and the bonus. A what-if is a changed copy.
class UpperSection {
public:
    explicit UpperSection(const Bridge& bridge);

    int Par(CellType::Row row) const { return lines[row].Par(); }

    int neededForBonus() const;
    eBonusLevel onBonus() const;
    /// The lead of the filled rows over their par.
    int bonusDiff() const;
    bool possibleToGetBonus() const;

    /// The section as it would be with `value` registered in the row.
    UpperSection With(CellType::Row row, int value) const;

    bool canGetBonusWithThisRegistrationIfOthersEquals(CellType::Row row, int value) const;
    /// One die above par makes up the shortfall, in at least `rescuersNeeded` of the other free rows.
    bool canGetBonusWithThisRegistrationIfOneOtherPlus(CellType::Row row, int value, int rescuersNeeded) const;
    bool canGetBonusWithThisRegistrationIfOthersMax(CellType::Row row, int value) const;

private:
    struct Line {
        int Face = 0;
        int ParCount = 0;
        int Score = ScoreItem::NoScore;

        bool IsFree() const { return Score == ScoreItem::NoScore; }
        int Par() const { return Face * ParCount; }
    };

    /// The upper sum, where a free row counts as `expected(line)`.
    int Total(auto expected) const;

    std::array<Line, CellType::upperRows.size()> lines;
    int bonusLevel;
    int numberOfDice;
};

}  // namespace Yatzy_AI
