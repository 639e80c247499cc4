/*
 * Gives the upper median of some values, throwing when there are none, and prints figures to four
 * significant digits.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Prints one `name value` line.
inline void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}
