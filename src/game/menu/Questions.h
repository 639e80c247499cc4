#pragma once

class QQuickItem;

/// What the user is asked before scores are taken off the sheet. Each question ends the fireworks.
namespace Questions {

/// With a saved game loaded, it also offers to remove that when it is finished, or to save it when it has changed.
void AskForNewGame();

/// Names the last registration, or says that there is none. While a join is under way it refuses over `pressed`, as
/// entries are refused.
void AskForUndo(QQuickItem* pressed);

}  // namespace Questions
