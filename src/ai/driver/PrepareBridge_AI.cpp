/*
 * Turns the live game into a request for the decision library and translates the library's row
 * numbers back to the sheet's. `Init` copies the settings, the dice and the roll state, then has
 * `GetScoreItems` read the column. One table, `SheetRows`, serves both directions, so its order
 * must match `CellType::Row`. Nothing is kept between calls: each request shows the game as it was
 * when `Init` ran.
 */
#include "ai/driver/PrepareBridge_AI.h"

#include <array>

#include "dice/board/GameController_DiceThrower.h"
#include "game/modes/GameController_Users.h"
#include "rules/settings/Yatzy_Settings.h"

using Yatzy_AI::Bridge;
using Yatzy_AI::ScoreItem;
namespace CellType = Yatzy_AI::CellType;

namespace {

using enum eCellType;

/// The sheet's rows in the order of the library's numbers.
constexpr std::array<eCellType, CellType::None> SheetRows{
    Ones,      Twos,   Threes, Fourths, Fifths,   Sixes,      Triplet, Quadruplet, SmallStrike, LargeStrike,
    FullHouse, Chance, Yatzy,  Pair,    TwoPairs, ThreePairs, Villa,   Tower,      FullStrike,  FiveOfAKind};

// The highest row of the rule set in force, so the list of rows is one longer: 15 for Yatzy, 20
// for Maxi Yatzy and 13 otherwise.
CellType::Row LastRow(const Bridge& bridge) {
    return bridge.IsYatzy ? CellType::twoPair : bridge.IsMaxiYatzy ? CellType::fiveOfAKind : CellType::yatzy;
}

}  // namespace

Bridge PrepareBridge_AI::Init(const InMemory_Column& column) {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const GameController_DiceThrower& board = *GameController_DiceThrower::Instance();
    Bridge bridge;
    bridge.IsYatzy = settings.IsYatzy();
    bridge.IsYahtzee = settings.IsYahtzee();
    bridge.IsMaxiYatzy = settings.IsMaxi();
    bridge.Dice = board.Faces();
    bridge.SmallStraightScore = settings.SmallStraightScore();
    bridge.LargeStraightScore = settings.LargeStraightScore();
    bridge.FullStraightScore = settings.FullStraightScore();
    // 0 tells the library to score the house by its dice.
    bridge.FullHouseScore = settings.FullHouseAsDice() ? 0 : settings.FullHouseScore();
    bridge.BonusLevel = settings.BonusLimit();
    bridge.BonusScore = settings.Bonus();
    bridge.CountAllDiceInMultiples = settings.CountAllDiceInPairsAndTriplets();
    bridge.DuplicatePairsAllowed = settings.AllowSamePairs();
    bridge.SavedRollsAllowed = settings.AllowSavedThrows();
    bridge.AddDiceToYatzy = settings.AddDicesToYatzy();
    // Needs the rule flags set above, which decide how many rows there are and the par of the
    // upper ones.
    bridge.ScoreItems = GetScoreItems(bridge, column);
    bridge.CountDice();
    bridge.ShowStatus = Log::Enabled();
    bridge.Roll = board.rollState.NumberOfRollsMade;
    bridge.SavedRolls = GameController_Users::Instance()->GetSavedThrows();
    return bridge;
}

std::vector<ScoreItem> PrepareBridge_AI::GetScoreItems(const Bridge& bridge, const InMemory_Column& column) {
    std::vector<ScoreItem> items(LastRow(bridge) + 1);
    for (int row = 0; ScoreItem & item : items) {
        item.CellType = row++;
        // An empty cell becomes `NoScore`, which is -1, so a row entered with 0 still counts as
        // filled.
        item.Score = column.Item(SheetRows[item.CellType]).CurrentValue().value_or(ScoreItem::NoScore);
    }
    for (const CellType::Row row : CellType::upperRows) {
        items[row].IsUpperSection = true;
        items[row].NumberOfDiceForBonus = bridge.IsMaxiYatzy ? 4 : 3;
        // Fours have a par of 4 * 3 = 12, or 4 * 4 = 16 in Maxi Yatzy.
        items[row].SumForBonus = CellType::FaceOf(row) * items[row].NumberOfDiceForBonus;
    }
    return items;
}

eCellType PrepareBridge_AI::MapAITypeToMainType(int row) {
    // The cast turns a negative number into a huge one, so a single comparison rejects both ends.
    // Since `Ones` is also a real row, a caller that must tell the two apart checks the range
    // first.
    return size_t(row) < SheetRows.size() ? SheetRows[row] : Ones;
}
