#pragma once

#include <QStringList>

/// The heights of the statistics tables' rows, in design units.
namespace TableRow {

inline constexpr double Height = 40;
inline constexpr double MarkedHeight = 55;
inline constexpr double TwoLineHeight = 65;

inline double HeaderHeight(const QStringList& texts) {
    return texts.join(QString()).contains('\n') ? TwoLineHeight : Height;
}

}  // namespace TableRow
