/*
 * Sends the user through the migration scene only when older data is waiting.
 */
#include "storage/migration/LoadScene.h"

#include "storage/migration/OlderFolder.h"

void LoadScene::Start() {
    Log::Line("VelmorrinV2: LoadScene.Start");
    Scene::Current().Load(OlderFolder::HasDataToMigrate() ? MigrateScene : MainScene);
}
