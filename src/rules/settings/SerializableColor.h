#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "platform/nrbf/Nrbf.h"

/// An optional colour of four bytes, stored as the text "r;g;b;a" or "null".
struct SerializableColor {
    std::optional<QColor> TheColor;

    /// The colour rounded to the bytes that a file keeps of it.
    static SerializableColor Of(const QColor& color) { return {QColor::fromRgba(color.rgba())}; }

    QString SerializedColor() const;
    /// Throws `nrbf::Error` when one of four parts is not a byte.
    void SetSerializedColor(const QString& text);

    bool operator==(const SerializableColor&) const = default;

    static constexpr auto Stream = nrbf::Class(
        "SerializableColor",
        nrbf::Property("props", &SerializableColor::SerializedColor, &SerializableColor::SetSerializedColor));
};
