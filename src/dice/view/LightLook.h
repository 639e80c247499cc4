#pragma once

#include <QColor>
#include <QQuaternion>

#include "dice/skins/DieSet.h"
#include "platform/scene/Component.h"

/// Tells the screen design how the dice skin sets one of the three lights, in view space.
class LightLook : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index REQUIRED)
    Q_PROPERTY(float brightness READ Brightness NOTIFY Changed)
    Q_PROPERTY(QColor color READ Color NOTIFY Changed)
    Q_PROPERTY(QQuaternion rotation READ Rotation NOTIFY Changed)

public:
    using Component::Component;
    void Update() override;

    float Brightness() const { return light.Intensity; }
    QColor Color() const { return light.Color; }
    QQuaternion Rotation() const;

signals:
    void Changed();

private:
    int index = 0;
    DieLight light;
};
