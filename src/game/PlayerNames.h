#pragma once

#include <QString>

#include "platform/text/Format.h"
#include "platform/text/Translator.h"

/// What a sentence calls a player: the name as it was typed, or "Player 2" for one who has typed none.
inline QString NameOrNumber(const QString& name, int playerIndex) {
    return IsBlank(name) ? Format(Translate("Player_Unnamed"), playerIndex + 1) : name;
}
