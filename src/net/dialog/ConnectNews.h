#pragma once

#include <QObject>

#include "platform/scene/Scene.h"

/// What the connect dialog asks of the floors above it. It can be listened to before the dialog has been built.
class ConnectNews : public QObject {
    Q_OBJECT

public:
    static ConnectNews* Current() { return &Scene::Current().Static<ConnectNews>(); }

signals:
    void NetworkTutorialRequested();
};
