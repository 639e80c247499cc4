#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/DataFolder.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"
#include "support/TestScene.h"

/// A scene with nothing but the settings, not yet loaded, and a plain game state.
class RulesFixture : public testing::Test {
protected:
    RulesFixture() { Restart(); }

    /// As if the app were started again on the same data folder.
    void Restart() {
        scene.Reset();
        game = scene.Add<GameState>();
        settings = scene.Add<Yatzy_Settings>();
    }

    DataFolder& Files() { return scene->Files(); }
    static QByteArray Sample(const QString& name) { return DataFolder(VELMORRIN_SAMPLES).Read(name); }

    void FailWrites() {
        Files().BeforeOperation = [](DataFolder::eOperation operation, const QString&) {
            if (operation == DataFolder::eOperation::Write)
                throw FileError("the disk is full");
        };
    }

    TestScene scene;
    GameState* game = nullptr;
    Yatzy_Settings* settings = nullptr;
};
