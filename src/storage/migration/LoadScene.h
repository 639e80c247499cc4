#pragma once

#include "platform/scene/Component.h"

/// The first scene's one task: to choose between the migration scene and the main scene.
class LoadScene : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString MainScene = QStringLiteral("Scene");
    static inline const QString MigrateScene = QStringLiteral("Migrate Scene");

    using Component::Component;
    void Start() override;
};
