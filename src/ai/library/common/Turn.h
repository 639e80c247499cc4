#pragma once

#include <initializer_list>
#include <vector>

#include "ai/library/AIResult.h"
#include "ai/library/Bridge.h"
#include "ai/library/common/Faces.h"

namespace Yatzy_AI {

// The rules name rows all the time, so within the library they go without their prefix.
using namespace CellType;

/// One request with its candidates, in the words the rules use. It lives for one evaluation and changes nothing.
class Turn {
public:
    Turn(const Bridge& request, std::vector<ScoreItem> candidates);

    const Bridge& Request() const { return bridge; }
    int Roll() const { return bridge.Roll; }
    bool IsLastRoll() const { return Roll() != 1 && Roll() != 2; }
    bool HoldsSavedRoll() const { return bridge.SavedRollsAllowed && bridge.SavedRolls >= 1; }

    // The column. A scratched row is filled.

    bool Free(Row row) const { return bridge.ScoreItems[row].IsFree(); }
    bool Filled(Row row) const { return !Free(row); }
    bool AnyFree(std::initializer_list<Row> rows) const;
    bool AllFilled(std::initializer_list<Row> rows) const { return !AnyFree(rows); }
    int FreeRows() const;
    int FreeUpperRows() const;
    int FreeLowerRows() const { return FreeRows() - FreeUpperRows(); }
    bool isUpperSectionFilled() const { return FreeUpperRows() == 0; }
    bool isUpperSection5Filled() const { return FreeUpperRows() == 1; }
    bool isLowerSectionFilled() const { return FreeLowerRows() == 0; }
    bool fewLeft(int amount) const { return FreeRows() < amount; }
    bool ChanceIsLastLowerRow() const { return Free(chance) && FreeLowerRows() == 1; }

    // The dice.

    int Count(int face) const { return CountOf(bridge, face); }
    /// The highest face on exactly two dice, unlike the pair candidate, which may be part of a larger group.
    int HighestPair() const;
    /// At least `count` dice show the face, and its upper row is free.
    bool FeedsUpperRow(int face, int count = 1) const { return Count(face) >= count && Free(UpperRowOf(face)); }

    // The candidates. An absent one has the score -1 and `noFace`, so it fails every minimum.

    bool Has(Row row) const { return tempScore[row].HasScore(); }
    int Score(Row row) const { return tempScore[row].Score; }
    int Face(Row row) const { return tempScore[row].FirstDice(); }
    const Faces& Combination(Row row) const { return tempScore[row].DiceInCombination; }
    bool CanRegister(Row row) const { return Free(row) && Has(row); }
    /// The dice of this of-a-kind candidate are of no use to the upper section any more.
    bool IsSpare(Row ofAKind) const { return Has(ofAKind) && Filled(UpperRowOf(Face(ofAKind))); }

    // The decisions.

    AIResult Register(Row row) const;
    /// Registers the row and lists its combination as kept.
    AIResult RegisterCombination(Row row) const;
    AIResult Keep(Faces dice, Row aim) const;
    AIResult KeepCombination(Row row, Row aim) const { return Keep(Combination(row), aim); }
    AIResult KeepCombination(Row row) const { return KeepCombination(row, row); }
    AIResult KeepAll(int face, Row aim) const { return KeepCombination(UpperRowOf(face), aim); }
    AIResult KeepForUpperRow(int face) const { return KeepCombination(UpperRowOf(face)); }
    AIResult KeepPair(int face) const { return Keep({face, face}, pair); }

private:
    const Bridge& bridge;
    std::vector<ScoreItem> tempScore;
};

/// A decision that writes `score` into the row.
AIResult Registration(Row row, int score);

/// The registration, still listing the dice of a keep that was weighed and dropped before it.
AIResult WithDiceOf(const AIResult& keep, AIResult registration);

}  // namespace Yatzy_AI
