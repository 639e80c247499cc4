#pragma once

#include <QStringList>
#include <vector>

#include "pad/Pad.h"

/// What can be told of the screen by looking at it, without knowing which dialogs there are.
namespace Survey {

/// The controls that nothing covers, and the backdrop right beneath them if a popup or a list is open.
struct Layer {
    UiPressArea* backdrop = nullptr;
    std::vector<UiPressArea*> controls;
};
Layer TopLayer(const Pad& pad);

/// The control's name, its caption or else its type.
QString Describe(const QQuickItem* control);

/// The empty cells that would take the active player's entry.
std::vector<GameController_Item*> OpenCells(const Pad& pad);

/// Each sum on the sheet that is not what its cells add up to.
QStringList WrongSums(const Pad& pad);

}  // namespace Survey
