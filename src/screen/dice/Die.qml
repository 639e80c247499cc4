import QtQuick3D
import Velmorrin

// One die in the 3D scene.
Node {
    id: die

    required property int index
    required property DieBodyGeometry body
    required property DiePipsGeometry pips
    readonly property DieLook look: DieLook {
        index: die.index
    }
    // The camera has no perspective, so a die that flies towards the eye is enlarged by hand.
    readonly property real nearness: 1 + look.lift * 0.035

    visible: look.present
    position: look.position
    rotation: look.rotation
    scale: Qt.vector3d(nearness, nearness, nearness)

    Model {
        geometry: die.body
        materials: PrincipledMaterial {
            baseColor: die.look.bodyColor
            roughness: die.look.roughness
            metalness: die.look.metalness
        }
    }

    Model {
        geometry: die.pips
        materials: PrincipledMaterial {
            baseColor: die.look.pipColor
            roughness: 0.45
        }
    }
}
