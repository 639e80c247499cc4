#pragma once

/// What the user is asked before scores are taken off the sheet. Each question ends the fireworks.
namespace Questions {

/// With a saved game loaded, it also offers to remove that when it is finished, or to save it when it has changed.
void AskForNewGame();

/// Names the last registration, or says that there is none.
void AskForUndo();

}  // namespace Questions
