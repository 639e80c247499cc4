/*
 * Decides whether the older version's files have to be copied, asks for the storage permission if
 * it is lacking, and then loads the main scene. The way there may lead through the panel and the
 * permission callbacks, so each branch must end in `LoadMainScene` or hand it on as a callback.
 */
#include "storage/migration/CheckOldFilePermissions.h"

#include "look/popups/GameController_MigrateFilesModalPanel.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/migration/LoadScene.h"
#include "storage/migration/OlderFolder.h"

namespace {

bool HoldsSettings(const DataFolder& folder) {
    const bool found = folder.Exists(Yatzy_Settings::FileName);
    Log::Line("VelmorrinV2: CheckOldFilePermissions.Check [{0}] {1}", folder.PathOf(Yatzy_Settings::FileName),
              found ? "found" : "not found");
    return found;
}

void LoadMainScene() {
    Scene::Current().Load(LoadScene::MainScene);
}

void OnGranted() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.OnGrantButtonPress [granted]");
    OlderFolder::MigrateFiles();
    LoadMainScene();
}

void OnDenied() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.OnGrantButtonPress [not granted]");
    LoadMainScene();
}

}  // namespace

void CheckOldFilePermissions::Start() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.Start");
    // An exception in the check costs the migration but not the start: the main scene is loaded
    // all the same.
    if (!Guarded("VelmorrinV2: CheckOldFilePermissions.Check exception:{0}", Check))
        LoadMainScene();
}

void CheckOldFilePermissions::Check() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.Check");
    // The own folder is asked first, so the older one is not looked at once the app has settings.
    if (!HoldsSettings(Scene::Current().Files()) && HoldsSettings(OlderFolder::Files())) {
        // Returns without loading the main scene, which is now up to the callbacks given to the
        // panel.
        if (!Scene::Current().Hardware().HasPermission(STORAGE_PERMISSION))
            return ShowQuery();
        OlderFolder::MigrateFiles();
    }
    LoadMainScene();
}

void CheckOldFilePermissions::ShowQuery() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.ShowQuery");
    Scene::Current().Texts().SetLanguage(Scene::Current().Hardware().Language());
    GameController_MigrateFilesModalPanel::Instance()->OpenMigrationPanel(RequestPermission, LoadMainScene);
}

void CheckOldFilePermissions::RequestPermission() {
    Log::Line("VelmorrinV2: CheckOldFilePermissions.OnGrantButtonPress");
    const auto request = [] { Scene::Current().Hardware().RequestPermission(STORAGE_PERMISSION, OnGranted, OnDenied); };
    // A request that throws ends like a refusal.
    if (!Guarded("VelmorrinV2: CheckOldFilePermissions.OnGrantButtonPress exception: {0}", request))
        LoadMainScene();
}
