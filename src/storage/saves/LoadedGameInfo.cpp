/*
 * Changes the marker in memory first and then brings its file into line, by a write for SetName
 * and SetChanged and by a deletion for Clear. Both go through UnsavedFiles under the same topic
 * and file name and share Retry, which decides anew from the marker instead of repeating the
 * operation that failed.
 */
#include "storage/saves/LoadedGameInfo.h"

#include "platform/files/UnsavedFiles.h"
#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "rules/SaveTopics.h"

void LoadedGameInfo::SetName(const QString& displayName) {
    DisplayName = displayName;
    IsChanged = false;
    Save();
}

void LoadedGameInfo::SetChanged(bool isChanged) {
    // Repeated reports of the same state cost no write.
    if (IsBlank(DisplayName) || IsChanged == isChanged)
        return;
    IsChanged = isChanged;
    Save();
}

void LoadedGameInfo::Clear() {
    IsChanged = false;
    DisplayName.clear();
    Remove();
}

void LoadedGameInfo::Load() {
    Log::Line("VelmorrinV2:LoadedGameInfo.Load");
    DisplayName.clear();
    Guarded("VelmorrinV2:LoadedGameInfo.Load Exception: {0}", [this] {
        const DataFolder& files = Scene::Current().Files();
        if (!files.Exists(FileName))
            return;
        // Decoded into a separate object, so that a read that throws assigns neither field.
        const auto stored = nrbf::Read<LoadedGameInfo>(files.Read(FileName));
        DisplayName = stored.DisplayName;
        IsChanged = stored.IsChanged;
    });
}

void LoadedGameInfo::Save() const {
    Log::Line("VelmorrinV2:LoadedGameInfo.Save");
    UnsavedFiles::Current().Save(
        "VelmorrinV2:LoadedGameInfo.Save Exception: {0}", SaveTopic::LoadedGame, FileName,
        [this] { Scene::Current().Files().Store(FileName, *this); }, Retry);
}

void LoadedGameInfo::Remove() {
    Log::Line("VelmorrinV2:LoadedGameInfo.Remove");
    UnsavedFiles::Current().Save(
        "VelmorrinV2:LoadedGameInfo.Remove Exception: {0}", SaveTopic::LoadedGame, FileName,
        [] { Scene::Current().Files().Delete(FileName); }, Retry);
}

/// The marker in memory is the scene's, and its file follows it as it is by then.
void LoadedGameInfo::Retry() {
    const LoadedGameInfo& marker = Scene::Current().Static<LoadedGameInfo>();
    // If a deletion fails and a game is named afterwards, the retry writes that name and does not
    // delete its file.
    IsBlank(marker.DisplayName) ? Remove() : marker.Save();
}
