#pragma once

#include <fmt/core.h>

#include <QPointF>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace detail {

/// An argument in a form that fmt prints the way our texts want it. A function stands for what it returns.
template <class T>
auto Printable(const T& value) {
    if constexpr (std::is_invocable_v<const T&>)
        return Printable(value());
    else if constexpr (std::is_same_v<T, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, QPointF>)
        return fmt::format("({:.1f}, {:.1f})", value.x(), value.y());
    else if constexpr (std::is_enum_v<T>)
        return static_cast<long long>(value);
    else if constexpr (std::is_array_v<T>)
        return std::string_view(value);
    else
        return value;
}

template <class T>
std::string Printable(const std::optional<T>& value) {
    return value ? fmt::format("{}", Printable(*value)) : std::string();
}

QString Format(std::string_view pattern, fmt::format_args arguments);

}  // namespace detail

/// Fills the placeholders {0}, {1}, ... of a pattern. An argument is never read as a pattern itself.
template <class... Arguments>
QString Format(std::string_view pattern, const Arguments&... arguments) {
    return detail::Format(pattern, fmt::make_format_args(detail::Printable(arguments)...));
}

template <class... Arguments>
QString Format(const char* pattern, const Arguments&... arguments) {
    return Format(std::string_view(pattern), arguments...);
}

template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
    return Format(std::string_view(pattern.toStdString()), arguments...);
}

/// Replaces named placeholders such as "_GAME_" in one pass, so that a value is never taken for a placeholder.
QString Fill(const QString& text, std::initializer_list<std::pair<QString, QString>> values);

/// Whether a text is null, empty or nothing but white space.
inline bool IsBlank(const QString& text) {
    return QStringView(text).trimmed().isEmpty();
}
