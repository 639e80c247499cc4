/*
 * Turns an optional colour into the text of its four channels and back; a text without exactly
 * four parts reads as no colour.
 */
#include "rules/settings/SerializableColor.h"

#include <QStringList>

namespace {

int ParseByte(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber || value < 0 || value > 255)
        throw nrbf::Error("a colour channel is not a number from 0 to 255");
    return value;
}

}  // namespace

QString SerializableColor::SerializedColor() const {
    if (!TheColor)
        return QStringLiteral("null");
    return QStringLiteral("%1;%2;%3;%4")
        .arg(TheColor->red())
        .arg(TheColor->green())
        .arg(TheColor->blue())
        .arg(TheColor->alpha());
}

void SerializableColor::SetSerializedColor(const QString& text) {
    // Empty parts are dropped, so "1;2;3;4;" still gives four, while "null" gives one and clears
    // the colour.
    const QStringList parts = text.split(u';', Qt::SkipEmptyParts);
    if (parts.size() == 4)
        TheColor = QColor(ParseByte(parts[0]), ParseByte(parts[1]), ParseByte(parts[2]), ParseByte(parts[3]));
    else
        TheColor.reset();
}
