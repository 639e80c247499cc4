/*
 * Copies one light of the applied dice skin on each Update and signals when it differs.
 */
#include "dice/view/LightLook.h"

#include "dice/skins/DieData.h"
#include "dice/view/ViewSpace.h"

void LightLook::Update() {
    const DieLight& set = DieData::Instance()->Applied().Lights.at(index);
    if (std::exchange(light, set) != set)
        emit Changed();
}

QQuaternion LightLook::Rotation() const {
    const QVector3D beam =
        QQuaternion::fromEulerAngles(float(light.RotationX), float(light.RotationY), 0) * QVector3D(0, 0, 1);
    // Turns the default -z direction of a view-space light onto the beam.
    return QQuaternion::rotationTo({0, 0, -1}, ViewSpace::FromBoard(beam));
}
