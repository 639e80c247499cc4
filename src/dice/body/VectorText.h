#pragma once

#include <fmt/format.h>

#include <QVector3D>

/// Lets a vector stand in a log line, as "(1.00, 0.74, -2.50)".
template <>
struct fmt::formatter<QVector3D> : fmt::formatter<fmt::string_view> {
    auto format(QVector3D v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x(), v.y(), v.z());
    }
};
