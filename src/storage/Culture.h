#pragma once

#include <QLocale>

#include "platform/scene/Scene.h"

/// How the device sorts names and writes numbers, whichever language the app is set to.
inline QLocale CurrentCulture() {
    const QLocale culture(Scene::Current().Hardware().Language());
    // The "C" locale would sort every capital before every small letter.
    return culture.language() == QLocale::C ? QLocale(QLocale::English) : culture;
}
