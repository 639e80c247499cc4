#pragma once

#include <QColor>
#include <QQuaternion>
#include <QVector3D>

#include "dice/skins/DieSet.h"
#include "platform/physics/Pose.h"
#include "platform/scene/Component.h"

/// Tells the screen design where one die is, in view space, and what it is made of. It signals only real changes, so
/// dice at rest cause no repaint.
class DieLook : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index REQUIRED)
    Q_PROPERTY(bool present MEMBER present NOTIFY Moved)
    Q_PROPERTY(QVector3D position READ Position NOTIFY Moved)
    Q_PROPERTY(QQuaternion rotation READ Rotation NOTIFY Moved)
    /// How far it is above the floor, in world units.
    Q_PROPERTY(float lift READ Lift NOTIFY Moved)
    /// How its outline is turned on screen, in degrees clockwise.
    Q_PROPERTY(float heading READ Heading NOTIFY Moved)
    Q_PROPERTY(QColor bodyColor READ BodyColor NOTIFY Skinned)
    Q_PROPERTY(QColor pipColor READ PipColor NOTIFY Skinned)
    Q_PROPERTY(float roughness READ Roughness NOTIFY Skinned)
    Q_PROPERTY(float metalness READ Metalness NOTIFY Skinned)

public:
    using Component::Component;
    void Update() override;

    QVector3D Position() const;
    QQuaternion Rotation() const;
    float Lift() const;
    float Heading() const;
    QColor BodyColor() const { return material.body; }
    QColor PipColor() const { return material.pips; }
    float Roughness() const { return material.roughness; }
    float Metalness() const { return material.metalness; }

signals:
    void Moved();
    void Skinned();

private:
    int index = 0;
    bool present = false;
    Pose pose;
    DieMaterial material;
};
