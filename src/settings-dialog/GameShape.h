#pragma once

#include "rules/GameType.h"

class Yatzy_Settings;

/// The four settings that decide who sits at the table. Changing one may give the computer a column, move it or take
/// it away; the score files and the settings file then follow at once, so that no reload can undo it.
namespace GameShape {

void SetGameType(Yatzy_Settings& settings, eGameType type);
/// The computer always keeps a place, and an opponent.
void SetNumberOfPlayers(Yatzy_Settings& settings, int count);
void SetInAppDicePlay(Yatzy_Settings& settings, bool on);
void SetPlayAgainstDevice(Yatzy_Settings& settings, bool on);

/// Gives the computer a column or takes it away, where the game on screen and the settings disagree.
void PreparePlayAgainstDevice(Yatzy_Settings& settings);

}  // namespace GameShape
