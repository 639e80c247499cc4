#pragma once

#include "pad/Pad.h"

/// Taps a cell, and then the buttons of the entry popup that have these names, such as "left strip 3" or "sum 21".
inline void Enter(Pad& pad, int column, eCellType row, const QStringList& buttons) {
    pad.Tap(column, row);
    for (const QString& button : buttons)
        pad.Tap(pad.Named(button));
}
