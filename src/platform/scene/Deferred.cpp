/*
 * Holds a place on the screen until `Build` instantiates the design there, at the same size.
 */
#include "platform/scene/Deferred.h"

#include <QQmlComponent>
#include <QQmlContext>

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

void Deferred::componentComplete() {
    QQuickItem::componentComplete();
    Stage::Fill(this, parentItem());
    Scene::Current().Defer(this);
}

void Deferred::Build() {
    // Marked before building, so that a request made during the build cannot start a second one.
    if (std::exchange(isBuilt, true))
        return;
    QQmlComponent design(qmlEngine(this), qmlContext(this)->resolvedUrl(source));
    Stage::Fill(Scene::Current().Instantiate(design, this), this);
}
