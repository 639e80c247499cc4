#pragma once

#include "platform/scene/Component.h"

/// Joins the floors: hands each the implementations of what it asks for, and takes its news to those above it.
class Wiring : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    void Awake() override;
};
