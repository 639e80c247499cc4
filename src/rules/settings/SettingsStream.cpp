/*
 * Reads settings from bytes and writes them back. A settings file is tried as the newest
 * generation first, then as the two older ones, and the first root class that can be read wins. A
 * failed attempt is logged and passed on as an empty optional; the error is thrown once all three
 * have failed. Older records are converted, and the result is repaired before it is returned.
 * Bytes from a host have no such fallback and must hold the newest form.
 */
#include "rules/settings/SettingsStream.h"

#include "platform/nrbf/Nrbf.h"
#include "platform/text/Log.h"
#include "rules/settings/OlderSettings.h"
#include "rules/settings/SettingsRepair.h"

namespace {

// The class of its root is all that tells a file's generation.
template <class Root>
std::optional<Root> ReadAs(const QByteArray& bytes, const char* rootName) {
    try {
        return nrbf::Read<Root>(bytes);
    } catch (const nrbf::Error& error) {
        Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile not {0}. {1}", rootName, error.what());
        return std::nullopt;
    }
}

std::optional<StoredSettings> LoadV3(const QByteArray& bytes) {
    auto root = ReadAs<YatzySettingsDataV3>(bytes, "YatzySettingsDataV3");
    if (!root)
        return std::nullopt;
    Log::Line("VelmorrinV2: Yatzy_Settings.LoadV3 YatzySettingsDataV3 found");
    // Needed although a repair follows: RepairSettings leaves an unset `CountAllDice` or
    // multiplier list in a stored record as it is.
    VerifyYatzySettingsDataV3(*root);
    return StoredSettings{.Record = std::move(*root), .Converted = false};
}

std::optional<StoredSettings> LoadV2(const QByteArray& bytes) {
    const auto root = ReadAs<YatzySettingsDataV2>(bytes, "YatzySettingsDataV2");
    if (!root)
        return std::nullopt;
    Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile YatzySettingsDataV2 found");
    return StoredSettings{.Record = ConvertSettings(*root), .Converted = true};
}

std::optional<StoredSettings> LoadV1(const QByteArray& bytes, const SkinDefaults& skins) {
    const auto root = ReadAs<YatzySettingsData>(bytes, "YatzySettingsData");
    if (!root)
        return std::nullopt;
    Log::Line("VelmorrinV2: Yatzy_Settings.LoadFromFile YatzySettingsDataV1 found");
    return StoredSettings{.Record = ConvertSettings(*root, skins), .Converted = true};
}

}  // namespace

StoredSettings ReadSettingsFile(const QByteArray& bytes, const SkinDefaults& skins) {
    std::optional<StoredSettings> stored = LoadV3(bytes);
    if (!stored)
        stored = LoadV2(bytes);
    if (!stored)
        stored = LoadV1(bytes, skins);
    if (!stored)
        throw nrbf::Error("the file holds no settings of any known generation");
    RepairSettings(stored->Record);
    return std::move(*stored);
}

QByteArray SettingsToByteArray(const YatzySettingsDataV3& settings) {
    return nrbf::Write(settings);
}

std::optional<YatzySettingsDataV3> ByteArrayToSettings(const QByteArray& bytes) {
    // Null differs from empty here: an empty array that is not null goes on to the reader.
    if (bytes.isNull())
        return std::nullopt;
    auto settings = nrbf::Read<YatzySettingsDataV3>(bytes);
    RepairSettings(settings);
    return settings;
}
