#pragma once

#include <QObject>

#include "platform/scene/Scene.h"

/// What the settings dialog asks of others. It can be listened to before the dialog has been built.
class SettingsNews : public QObject {
    Q_OBJECT

public:
    static SettingsNews* Current() { return &Scene::Current().Static<SettingsNews>(); }

signals:
    /// The dialog has closed.
    void DiceTutorialRequested();
};
