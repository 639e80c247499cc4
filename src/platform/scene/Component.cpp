/*
 * Ties a component's place in the current scene's list to its lifetime.
 */
#include "platform/scene/Component.h"

Component::Component(QObject* parent) : QObject(parent) {
    Scene::Current().Register(this);
}

Component::~Component() {
    Scene::Current().Unregister(this);
}
