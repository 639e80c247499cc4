#pragma once

#include <QByteArray>
#include <optional>

#include "rules/settings/SkinDefaults.h"
#include "rules/settings/YatzySettingsDataV3.h"

/// The content of a settings file in the current form, fit to play with.
struct StoredSettings {
    YatzySettingsDataV3 Record;
    bool Converted = false;  // the file is of an older generation
};

/// Reads a settings file of any of the three generations. Throws `nrbf::Error` when it is none of them.
StoredSettings ReadSettingsFile(const QByteArray& bytes, const SkinDefaults& skins);

QByteArray SettingsToByteArray(const YatzySettingsDataV3& settings);

/// A host's settings, fit to play with; empty for null bytes. Throws `nrbf::Error` on unreadable ones.
std::optional<YatzySettingsDataV3> ByteArrayToSettings(const QByteArray& bytes);
