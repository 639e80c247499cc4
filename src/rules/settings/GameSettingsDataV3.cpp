/*
 * Produces the standard rules of a game type. UseFamilyScores is the part that can also be applied
 * alone to existing rules, and it leaves bonus, row order and same pairs untouched.
 */
#include "rules/settings/GameSettingsDataV3.h"

GameSettingsDataV3 GameSettingsDataV3::GetDefaultForGameType(eGameType type) {
    GameSettingsDataV3 rules;
    rules.GameType = type;
    rules.PointsForBonus = IsMaxi(type) ? 100 : 50;
    // The limit asks for so many dice of each face: one more with six dice, one fewer in forced order.
    const int diceOfEachFace = 3 + (IsMaxi(type) ? 1 : 0) - (IsForced(type) ? 1 : 0);
    // The faces add up to 21, so three of each give 63, four give 84 and two give 42.
    rules.LimitForBonus = diceOfEachFace * (1 + 2 + 3 + 4 + 5 + 6);
    rules.FullHousePosition =
        IsYahtzee(type) ? eFullHousePosition::BelowQuadruplet : eFullHousePosition::BelowLargeStrike;
    rules.ChancePosition = IsYahtzee(type) ? eChancePosition::BelowYatzy : eChancePosition::AboveYatzy;
    rules.UseFamilyScores(type);
    // Must follow UseFamilyScores, which sets this score for every game outside the Yahtzee
    // family; here it returns to 0 without six dice.
    rules.FullStraightScore = IsMaxi(type) ? DefaultFullStraightScore : 0;
    rules.AutoAdvance = 1;
    rules.ShowColumnMultiplier = IsSheet(type);
    rules.ShowRegisteredThrows = IsSheet(type);
    rules.AllowSavedThrows = IsMaxi(type);
    if (IsSheet(type))
        rules.ColumnMultiplier = DefaultMultipliers();
    else
        rules.AllowEntryInActivePlayerColumnOnly = true;
    return rules;
}

void GameSettingsDataV3::UseFamilyScores(eGameType type) {
    const bool yahtzee = IsYahtzee(type);
    SmallStraightScore = yahtzee ? 30 : 15;
    LargeStraightScore = yahtzee ? 40 : 20;
    FullHouseScore = yahtzee ? FixedFullHouseScore : 28;
    CountAllDice = yahtzee;
    // In the Yahtzee family the score keeps whatever it was.
    if (!yahtzee)
        FullStraightScore = DefaultFullStraightScore;
}
