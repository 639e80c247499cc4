#pragma once

#include <QString>
#include <optional>

#include "rules/Enums.h"

/// One registration, as it is made on this device and as it travels to the others.
struct NetworkThrow {
    QString Name{};
    int Column = 0;  // on screen, from 0: the player's column, or a column of the player's sheet
    eCellType type = eCellType::Ones;
    eValueIndicator ValueIndicator = eValueIndicator::Normal;
    int Value = 0;
    bool ValueIsNull = false;
    bool IsUndo = false;
    int UserIndex = 0;  // the sender's active player

    std::optional<int> Score() const { return ValueIsNull ? std::nullopt : std::optional(Value); }
};
