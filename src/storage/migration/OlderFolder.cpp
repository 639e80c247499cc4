/*
 * Finds the older version's folder from the app's own path and copies its files across one at a
 * time. A settings file serves as the sign that a version has been used.
 */
#include "storage/migration/OlderFolder.h"

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/Statistics.h"

namespace {

bool Holds(const DataFolder& folder, const QString& file) {
    const bool exists = folder.Exists(file);
    Log::Line("VelmorrinV2: CheckOldFilePermissions.Copy [{0}] {1}", folder.PathOf(file),
              exists ? "does exist" : "does not exist");
    return exists;
}

void Copy(const QString& file) {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.Copy [{0}]", file);
    DataFolder& own = Scene::Current().Files();
    const DataFolder older = OlderFolder::Files();
    // A file that the app already has wins, so running the copy again overwrites nothing.
    if (Holds(own, file) || !Holds(older, file))
        return;
    own.Write(file, older.Read(file));
    Log::Line("VelmorrinV2: CheckOldFilePermissions.Copy [{0}] copied", file);
}

}  // namespace

DataFolder OlderFolder::Files() {
    QString path = Scene::Current().Files().Path();
    // For example, "/data/velmorrin2/files" becomes "/data/velmorrin/files". `replace` edits the
    // string in place, so it works on a local copy of the path.
    return DataFolder(path.replace("velmorrin2", "velmorrin"));
}

bool OlderFolder::HasDataToMigrate() {
    return !Scene::Current().Files().Exists(Yatzy_Settings::FileName) && Files().Exists(Yatzy_Settings::FileName);
}

void OlderFolder::MigrateFiles() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.MigrateFiles");
    // Guarded file by file, so that one failed copy does not stop the rest.
    for (const QString& file : QStringList{Yatzy_Settings::FileName, Statistics::FileName, SlotList} + SlotFiles)
        Guarded("VelmorrinV2: CheckOldFilePermissions.Copy exception: {0}", [&] { Copy(file); });
}
