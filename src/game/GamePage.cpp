#include "dice/board/GameController_DiceThrower.h"
#include "game/GameController_Game.h"
#include "game/modes/ScoringMode.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "platform/files/UnsavedFiles.h"
#include "rules/SaveTopics.h"
#include "rules/scoring/GetThrowResult.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/Statistics.h"

void GameController_Game::CheckPageChanged() {
    if (!PageChanged)
        return;
    // Whatever goes wrong, the rebuild is not tried again and again.
    Guarded("VelmorrinV2: GameController_Game.Update.CheckPageChanged exception: {0}", [this] {
        Yatzy_Settings* settings = Yatzy_Settings::Instance();
        Log::Line("VelmorrinV2: GameController_Game.Update.CheckPageChanged ");
        Log::Line("VelmorrinV2: GameController_Game.SetGameType [{0}]", settings->GameType());
        SetNumberOfUsers();
        Log::Line("VelmorrinV2: GameController_Game.SetSizes");
        for (GameController_ColumnOnScreen* column : AllColumns) {
            column->PrepareGameType();
            column->SetLargeText(settings->PersonalizedTextLarge());
        }
        Guarded("VelmorrinV2: GameController_Game.ApplySkin exception: {0}", [this] { ApplySkin(); });
        RedrawAndSave();
        GameController_DiceThrower::Instance()->DiceConfigurationChanged();
        FindRowToUse();
        // The marks are on the cells, and the player or the rows may have moved.
        if (GetThrowResult::ShowSuggestions())
            ScoringMode::Current().ShowSuggestions();
    });
    ItemsToAnimate.clear();
    PageChanged = false;
    emit PageRebuilt();
}

void GameController_Game::RedrawAndSave() {
    // The files that the redraw writes, and at the end of a game the statistics, change in one step: a game that the
    // folder holds as finished has been counted. What was gathered is written even when something fails after it.
    DataFolder::Step step(Scene::Current().Files());
    const auto commit = [&step] {
        return Guarded(Yatzy_Settings::Instance()->IsSheet()
                           ? "VelmorrinV2: InMemory_Sheet.Save Exception, {0}"
                           : "VelmorrinV2: GameController_User.SaveUsersIfDirty exception: {0}",
                       [&step] { step.Commit(); });
    };
    try {
        ScoringMode::Current().Redraw();
        if (CheckGameEnded() && !GameEndWaits && RecordGameEnd(ScoringMode::Current().Results())) {
            // Once the folder has them or not, so that the popup can say whether the statistics are kept. That is
            // when the outermost step has been made, as the settings dialog's may hold this one.
            const auto showEnd = [this] { GameEnded(ScoringMode::Current().Results()); };
            Scene::Current().Files().WhenWritten(showEnd, [showEnd](const FileError&) { showEnd(); });
        }
        // A game whose statistics did not reach the folder goes with the files that show it finished, and with the
        // settings that say who plays it. All else that is still unsaved is written again at every change too.
        if (Statistics* statistics = Singleton<Statistics>::Existing())
            statistics->SaveIfUnsaved();
        UnsavedFiles::Current().Retry();
    } catch (...) {
        commit();
        throw;
    }
    // One file that cannot be written must not hold back the others: then they are written as when the app closes,
    // the scores with their statistics and the rest on its own.
    if (!commit())
        SaveWhatIsUnsaved();
}

void GameController_Game::SetNumberOfUsers() {
    Log::Line("VelmorrinV2: GameController_Game.SetNumberOfUsers");
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    for (GameController_ColumnOnScreen* column : ColumnsOnScreen)
        column->view->setVisible(settings->IsSheet() || column->HasPlayer());
    Log::Line("VelmorrinV2: GameController_Game.SetHeaderColumnVisibility");
    Headers[1]->view->setVisible(settings->ShowRightHeaderColumn());
}

void GameController_Game::ApplySkin() {
    // While players take turns each has a skin of their own, and the screen follows the active one.
    if (const QString wanted = Yatzy_Settings::Instance()->Skin(); wanted != CurrentSkin().ID)
        ActiveSkin::Instance()->SetSkin(wanted);
    Log::Line("VelmorrinV2: GameController_Game.ApplySkin [{0}]", CurrentSkin().ID);
    BackgroundChanged = SkinChanged = false;

    ApplyBackground();
    for (GameController_ColumnOnScreen* column : AllColumns)
        column->ApplySkin();
    ShowMenuIcon();
}

void GameController_Game::ApplyBackground() {
    Log::Line("VelmorrinV2: GameController_Game.ApplyBackground");
    const Skin& skin = CurrentSkin();
    if (const Sprite picture = SkinHelper::PersonalPicture())
        return SkinHelper::SetSprite(gameBackgroundImage, picture, QColor(Qt::white));
    const QColor personal = Yatzy_Settings::Instance()->PersonlizedSkinColor();
    SkinHelper::SetSprite(gameBackgroundImage, skin.Background_Image,
                          skin.PersonalizedSkin ? personal : skin.Background_Color);
}
