#pragma once

#include <QDateTime>
#include <cstdint>

namespace nrbf {

/// A date as the format stores it: 100 ns ticks since the year 1, with its kind (UTC or local) in the top two bits.
/// The format's minimum date, which stands for "never", is the invalid `QDateTime`.
std::uint64_t ToTicks(const QDateTime& moment);

/// Keeps whole milliseconds. Throws an `Error` for a date beyond the year 9999.
QDateTime FromTicks(std::uint64_t bits);

}  // namespace nrbf
