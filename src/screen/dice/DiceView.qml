pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Velmorrin

// The dice from straight above, over whatever lies beneath. Lengths in the 3D scene are world units.
Item {
    id: view

    required property real unitsPerWorldUnit

    Repeater {
        model: 6

        DieShadow {
            unitsPerWorldUnit: view.unitsPerWorldUnit
        }
    }

    View3D {
        anchors.fill: parent
        enabled: false
        camera: eye
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        OrthographicCamera {
            id: eye
            z: 50
            clipNear: 1
            clipFar: 60
            horizontalMagnification: view.unitsPerWorldUnit
            verticalMagnification: view.unitsPerWorldUnit
        }

        Repeater3D {
            model: 3

            DirectionalLight {
                id: light

                required property int index
                readonly property LightLook look: LightLook {
                    index: light.index
                }

                brightness: look.brightness
                color: look.color
                rotation: look.rotation
            }
        }

        DieBodyGeometry {
            id: bodyMesh
        }

        DiePipsGeometry {
            id: pipsMesh
        }

        Repeater3D {
            model: 6

            Die {
                body: bodyMesh
                pips: pipsMesh
            }
        }
    }
}
