/*
 * Hands QML the orientation, scale and root item of the current scene's Stage, read afresh on each
 * call; Stage::Resized is passed on as Changed so that bindings update.
 */
#include "platform/ui/Display.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

Display::Display() {
    connect(&Scene::Current().Screen(), &Stage::Resized, this, &Display::Changed);
}

bool Display::IsLandscape() const {
    return Scene::Current().Screen().IsLandscape();
}

double Display::PixelsPerUnit() const {
    return Scene::Current().Screen().PixelsPerUnit();
}

QQuickItem* Display::Root() const {
    return Scene::Current().Screen().Root();
}
