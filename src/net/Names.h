#pragma once

#include <QString>

#include "platform/link/Wire.h"

/// The names of players and devices, as they travel.
namespace Names {

/// More than any name field takes.
inline constexpr qsizetype Longest = 64;

/// Only a name that the system or an older file supplies can be too long.
inline QString ForSending(const QString& name) {
    return name.left(Longest);
}

inline void RequireShort(const QString& name) {
    wire::Require(name.size() <= Longest, "a name of {0} characters", name.size());
}

}  // namespace Names
