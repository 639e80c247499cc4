/*
 * Polls the applied dice skin and the physics die at this index on each Update, keeps copies, and
 * signals when a copy changes. The getters derive their view-space values from those copies.
 */
#include "dice/view/DieLook.h"

#include <QtMath>
#include <algorithm>

#include "dice/board/GameController_DiceThrower.h"
#include "dice/skins/DieData.h"
#include "dice/view/ViewSpace.h"

void DieLook::Update() {
    const DieMaterial& worn = DieData::Instance()->Applied().MaterialOf(index);
    if (std::exchange(material, worn) != worn)
        emit Skinned();

    const auto& dice = GameController_DiceThrower::Instance()->PhysicsDice;
    const bool exists = size_t(index) < dice.size();
    // A die that is gone keeps its last pose; only its presence changes.
    const Pose now = exists ? dice[index]->GetPose() : pose;
    if (exists != present || now != pose) {
        present = exists;
        pose = now;
        emit Moved();
    }
}

QVector3D DieLook::Position() const {
    return ViewSpace::FromBoard(pose.position);
}

QQuaternion DieLook::Rotation() const {
    return ViewSpace::FromBoard(pose.rotation);
}

float DieLook::Lift() const {
    return std::max(0.0f, pose.position.y() - FloorLevel);
}

float DieLook::Heading() const {
    std::array<QVector3D, 3> edges;
    Rotation().getAxes(&edges[0], &edges[1], &edges[2]);
    // The edge with the smallest z lies nearest the screen plane, so its angle serves for the
    // outline. atan2 counts counterclockwise, hence the minus.
    const QVector3D flattest = std::ranges::min(edges, {}, [](QVector3D edge) { return std::abs(edge.z()); });
    return -qRadiansToDegrees(std::atan2(flattest.y(), flattest.x()));
}
