/*
 * Holds the rules that look at dice and column together: which upper row to fill, which dice lead
 * to a straight, and where to write a zero. They read the `Turn` and return new values, with an
 * empty optional or `noFace` when nothing applies.
 */
#include "ai/library/common/SharedRules.h"

#include <algorithm>

#include "ai/library/Extensions.h"
#include "ai/library/common/UpperSection.h"

namespace Yatzy_AI {
namespace {

// The bounds on missing faces are inclusive, so a least of 1 turns away a complete straight and a
// least of 0 accepts it. The first run in range wins, even if a later one misses fewer.
Draw StraightDraw(const Turn& turn, Row straight, std::initializer_list<Run> runs, int leastMissing, int mostMissing) {
    if (turn.Filled(straight))
        return std::nullopt;
    for (const Run run : runs) {
        const int missing = MissingOf(turn.Request(), run);
        if (missing >= leastMissing && missing <= mostMissing)
            return ShownOf(turn.Request(), run);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Row> DueUpperRow(const Turn& turn) {
    if (!turn.isUpperSection5Filled())
        return std::nullopt;
    // Exactly one upper row is free at this point, so the search must find it and the result can
    // be dereferenced.
    const Row last = *std::ranges::find_if(upperRows, [&](Row row) { return turn.Free(row); });
    // Once the bonus is reached, the need is 0 or less and any score in the last row meets it.
    if (turn.Score(last) >= UpperSection(turn.Request()).neededForBonus() || turn.isLowerSectionFilled())
        return last;
    return std::nullopt;
}

int FaceAtPar(const Turn& turn) {
    return LowestFace([&](int face) {
        return turn.FeedsUpperRow(face, turn.Request().ScoreItems[UpperRowOf(face)].NumberOfDiceForBonus);
    });
}

int HighestForUpperRow(const Turn& turn, int count) {
    return HighestFace([&](int face) { return turn.FeedsUpperRow(face, count); });
}

Draw OneShortOf(const Turn& turn, Row straight, std::initializer_list<Run> runs) {
    return StraightDraw(turn, straight, runs, 1, 1);
}

Draw WithinReachOf(const Turn& turn, Row straight, std::initializer_list<Run> runs, int mostMissing) {
    return StraightDraw(turn, straight, runs, 0, mostMissing);
}

// Moves dice only from the rest to the keep, so none is listed twice: keeping 3 3 out of 1 3 3 5 6
// becomes 3 3 5 6, with the 1 left over.
AIResult WithHighDiceIfAllCount(const Turn& turn, AIResult keep) {
    if (!turn.Request().CountAllDiceInMultiples)
        return keep;
    const Faces highDice = FivesAndSixes(keep.NotKeptDice);
    keep.KeepTheseDice.insert(keep.KeepTheseDice.end(), highDice.begin(), highDice.end());
    keep.NotKeptDice = Extensions::ExceptItems(keep.NotKeptDice, highDice);
    return keep;
}

AIResult ScratchFirstFree(const Turn& turn, std::span<const Row> order) {
    const auto row = std::ranges::find_if(order, [&](Row listed) { return turn.Free(listed); });
    return Registration(row == order.end() ? ones : *row, 0);
}

}  // namespace Yatzy_AI
