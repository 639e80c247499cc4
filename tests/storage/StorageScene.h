#pragma once

#include <gmock/gmock.h>

#include <map>

#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/Statistics.h"
#include "support/TestScene.h"

/// A scene without a screen, holding the components that stored data goes through.
class StorageScene : public testing::Test {
protected:
    using Contents = std::map<QString, QByteArray>;

    StorageScene() { Restart(); }

    void Restart() {
        scene.Reset();
        Populate();
    }

    /// Restarts with one kind of operation on one file failing from the start, as `Fail` makes it.
    void RestartFailing(DataFolder::eOperation failing, const QString& file) {
        scene.Reset();
        Fail(failing, file);
        Populate();
    }

    DataFolder& Files() { return scene->Files(); }

    static QByteArray Sample(const QString& name) { return DataFolder(VELMORRIN_SAMPLES).Read(name); }

    /// Every file of the data folder.
    Contents Folder() const {
        const DataFolder folder(scene.Folder());
        Contents contents;
        for (const QString& name : folder.List("*"))
            contents[name] = folder.Read(name);
        return contents;
    }

    /// Makes one kind of operation on one file fail, until the next restart.
    void Fail(DataFolder::eOperation failing, const QString& file) {
        Files().BeforeOperation = [=](DataFolder::eOperation operation, const QString& name) {
            if (operation == failing && name == file)
                throw FileError("the disk failed");
        };
    }

    TestScene scene;
    GameState* game = nullptr;
    Yatzy_Settings* settings = nullptr;

private:
    void Populate() {
        game = scene.Add<GameState>();
        settings = scene.Add<Yatzy_Settings>();
        settings->SetNumberOfPlayers(2);
        scene.Add<Statistics>();
    }
};
