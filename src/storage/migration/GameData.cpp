/*
 * Turns the older version's slot files, once they lie in the app's own folder, into one column
 * file per player. The names come from the slot list or, without one, from the defaults; each file
 * is decoded, converted and stored before it is deleted. The first player's column file is the
 * sign that nothing is left to do. Errors are caught slot by slot, so one damaged file does not
 * keep the other players from being converted.
 */
#include "storage/migration/GameData.h"

#include <stdexcept>

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/score/InMemory_Column.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/migration/LegacySlot.h"
#include "storage/migration/OlderFolder.h"
#include "storage/saves/BackupRestore.h"
#include "storage/saves/GameFiles.h"
#include "storage/saves/LoadedGameInfo.h"
#include "storage/statistics/Statistics.h"

namespace {

DataFolder& Files() {
    return Scene::Current().Files();
}

void Note(const char* event, const QString& file) {
    Log::Line("VelmorrinV2: GameData.MergeGameData {0} [{1}]", event, Files().PathOf(file));
}

/// Unlike elsewhere, an error is logged only while logging is on.
bool Quietly(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Line("VelmorrinV2: GameData.MergeGameData Exception: {0}", error.what());
        return false;
    }
}

/// The slot files in player order, each with a slash in front.
std::vector<QString> TakeGameSlots() {
    const QString& list = OlderFolder::SlotList;
    if (!Files().Exists(list)) {
        Note("Gameslot file not found", list);
        std::vector<QString> defaults;
        // The slash gives the defaults the form of listed names, since `SlotFileName` demands it
        // and cuts it off.
        for (const QString& name : OlderFolder::SlotFiles)
            defaults.push_back('/' + name);
        return defaults;
    }
    Note("Gameslot file found", list);
    // Decoded before it is deleted: if this throws, the list stays and the merge ends with no slot
    // file touched.
    auto listed = nrbf::Read<std::vector<QString>>(Files().Read(list));
    Files().Delete(list);
    Note("Gameslot file deleted", list);
    return listed;
}

bool IsOwnFile(const QString& name) {
    const QStringList single{Yatzy_Settings::FileName, Statistics::FileName, LoadedGameInfo::FileName,
                             "EnableLogging.txt"};
    return single.contains(name) || GameFiles::IsGameFile(name) || name.endsWith(BackupRestore::Extension) ||
           name.contains(".damaged");
}

/// A slot file ends up deleted, so the list is not trusted to name just any file.
QString SlotFileName(const QString& listed) {
    QString name = listed.mid(1);
    // The slash is checked on `listed`, because `mid(1)` has dropped the first character whatever
    // it was.
    if (!listed.startsWith('/') || !DataFolder::IsPlainName(name) || IsOwnFile(name))
        throw std::runtime_error(Format("[{0}] is no slot file", listed).toStdString());
    return name;
}

legacy::UserDataV1 ReadSlot(const QString& file) {
    // Read outside the `try`, so that only a decoding error leads to the second layout, not a file
    // that cannot be read.
    const QByteArray bytes = Files().Read(file);
    try {
        auto user = nrbf::Read<legacy::UserDataV1>(bytes);
        Log::Line("VelmorrinV2: GameData.MergeGameData Old gamedata V1 found");
        return user;
    } catch (const nrbf::Error&) {
        // Keeps the base part only, which loses nothing: `UserData` adds no data members of its
        // own.
        legacy::UserDataV1 user = nrbf::Read<legacy::UserData>(bytes);
        Log::Line("VelmorrinV2: GameData.MergeGameData Old gamedata V2 found");
        return user;
    }
}

/// The settings have not been read yet, so the cells go to the rows of the first game type, Yatzy.
OnDisk_Column Convert(const legacy::UserDataV1& user, int slot) {
    InMemory_Column column(slot);
    column.SetName(user.UserName);
    for (const legacy::CellData& cell : user.Cells) {
        // The number comes straight from the file and may belong to no row, or to one outside
        // Yatzy; such a cell is skipped.
        const Row* row = FindRow(static_cast<eCellType>(cell.CellType));
        if (!row || !row->InYatzy)
            continue;
        InMemory_Item& item = column.Item(row->CellType);
        // `HasValue` decides, not the number: a cell with `HasValue` false and `Value` 25 becomes
        // empty, not a score of 25.
        item.SetCurrentValue(cell.HasValue ? std::optional(cell.Value) : std::nullopt);
        item.SetValueIndicator(static_cast<eValueIndicator>(cell.ValueIndicator));
        item.Diff = cell.Diff;
    }
    return column.GetOnDiskColumn();
}

void MergeFile(int slot, const QString& oldFile) {
    const QString newFile = OnDisk_Column::FileName(slot);
    const bool isConverted = Files().Exists(newFile);
    if (isConverted)
        Note("New gamedata file found", newFile);
    if (!Files().Exists(oldFile))
        return;
    if (!isConverted)
        Note("New gamedata file not found", newFile);
    Note("Old gamedata file found", oldFile);

    if (!isConverted) {
        // If reading or storing throws, the deletion below is not reached and the old file stays.
        Files().Store(newFile, Convert(ReadSlot(oldFile), slot));
        // The column file exists already and is left as it is. The old file is decoded only to see
        // whether it can be: if so it is deleted as a leftover, if not it is set aside.
        Note("New gamedata file created", newFile);
    } else if (!Quietly([&] { ReadSlot(oldFile); })) {
        Files().SetAside(oldFile);
        return;
    }
    Files().Delete(oldFile);
    Note("Old gamedata file deleted", oldFile);
}

}  // namespace

void GameData::MergeGameData() {
    const QString firstColumn = OnDisk_Column::FileName(0);
    if (Files().Exists(firstColumn)) {
        Note("New user file found, skipping merge", firstColumn);
        return;
    }
    Note("New user file not found", firstColumn);
    Quietly([] {
        const std::vector<QString> GameSlots = TakeGameSlots();
        // `at` throws when the list is too short, and the inner `Quietly` catches it: a list of
        // four names serves slots 0 to 3, and the later ones are logged and skipped.
        for (int slot = 0; slot < Limits::PlayerSlots; ++slot)
            Quietly([&] { MergeFile(slot, SlotFileName(GameSlots.at(slot))); });
    });
}
