#pragma once

#include <QStringList>

#include "platform/text/Format.h"
#include "platform/text/Translator.h"

/// How the statistics show a record's name. All players who have typed none share one record.
inline QString ShownName(const QString& name) {
    return IsBlank(name) ? Translate("Statistics_NoName") : name;
}

inline QString ShownNames(QStringList names) {
    for (QString& name : names)
        name = ShownName(name);
    return names.join(',');
}
