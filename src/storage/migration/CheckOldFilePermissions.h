#pragma once

#include "platform/scene/Component.h"

/// Runs the migration scene: gets leave to read the older version's folder, copies its files, and moves on to the
/// main scene whatever the outcome.
class CheckOldFilePermissions : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString STORAGE_PERMISSION = QStringLiteral("android.permission.READ_EXTERNAL_STORAGE");

    using Component::Component;
    void Start() override;

private:
    static void Check();
    static void ShowQuery();
    static void RequestPermission();
};
