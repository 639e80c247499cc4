import QtQuick
import Velmorrin

// The soft shadow of one die. It slides away from the key light, spreads and fades as the die rises.
UiImage {
    id: shadow

    required property int index
    required property real unitsPerWorldUnit
    readonly property DieLook look: DieLook {
        index: shadow.index
    }
    readonly property real offset: 0.12 + look.lift * 0.16

    visible: look.present
    width: 2.1 * unitsPerWorldUnit
    height: width
    x: (parent.width - width) / 2 + (look.position.x + offset * 0.7) * unitsPerWorldUnit
    y: (parent.height - height) / 2 + (offset - look.position.y) * unitsPerWorldUnit
    rotation: look.heading
    scale: 1 + look.lift * 0.03
    opacity: 1 / (1 + look.lift * 0.14)
    drawing: "die-shadow"
    color: "black"
}
