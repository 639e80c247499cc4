/*
 * Fills numbered placeholders through fmt and named ones by hand. A pattern that fmt rejects comes
 * back unfilled, while Fill scans its text once from left to right and copies whatever matches no
 * name.
 */
#include "platform/text/Format.h"

#include <fmt/format.h>

#include <algorithm>

QString detail::Format(std::string_view pattern, fmt::format_args arguments) {
    try {
        return QString::fromStdString(fmt::vformat(pattern, arguments));
    } catch (const fmt::format_error&) {
        // A slip in a translation must not take its dialog down with it.
        return QString::fromUtf8(pattern.data(), qsizetype(pattern.size()));
    }
}

QString Fill(const QString& text, std::initializer_list<std::pair<QString, QString>> values) {
    QString result;
    for (QStringView rest = text; !rest.isEmpty();) {
        // The first matching pair wins, so a name that begins with another has to stand before it
        // in the list.
        const auto found =
            std::ranges::find_if(values, [&](const auto& value) { return rest.startsWith(value.first); });
        const bool isPlaceholder = found != values.end();
        result += isPlaceholder ? QStringView(found->second) : rest.first(1);
        rest = rest.sliced(isPlaceholder ? found->first.size() : 1);
    }
    return result;
}
