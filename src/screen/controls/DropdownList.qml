pragma ComponentBehavior: Bound
import QtQuick
import Velmorrin

// The open list of a dropdown, over all else on the screen.
Item {
    id: list

    required property UiDropdown dropdown

    UiPressArea {
        id: overlay

        // Names the size so that it is worked out again when the window changes.
        readonly property var origin: { width; height; return list.dropdown.mapToItem(Display.root, 0, 0) }

        parent: Display.root
        width: Display.root.width
        height: Display.root.height
        onTapped: list.dropdown.open = false
        Keys.onEscapePressed: list.dropdown.open = false
        Component.onCompleted: forceActiveFocus()

        Rectangle {
            x: Math.max(10, overlay.origin.x + list.dropdown.width - width)
            y: Math.max(10, Math.min(overlay.origin.y + list.dropdown.height + 4, overlay.height - height - 10))
            width: Math.max(list.dropdown.width, 160)
            height: Math.min(options.implicitHeight + 16, overlay.height - 20)
            radius: 16
            color: Qt.tint(PopupColors.window, PopupColors.field)
            border { width: 1.5; color: PopupColors.line }

            ScrollArea {
                id: options
                anchors { fill: parent; margins: 8 }
                fitsContent: true
                spacing: 0

                Repeater {
                    model: list.dropdown.options

                    UiPressArea {
                        id: option

                        required property int index
                        required property string modelData
                        readonly property bool chosen: index === list.dropdown?.value

                        objectName: "option " + index
                        implicitWidth: options.width
                        implicitHeight: 56
                        onTapped: list.dropdown.choose(index)

                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: option.chosen ? PopupColors.accent : PopupColors.line
                            visible: option.chosen || option.pressed
                        }
                        UiText {
                            anchors { fill: parent; leftMargin: 12; rightMargin: 8 }
                            text: option.modelData
                            color: option.chosen ? PopupColors.accentText : PopupColors.text
                            fontSize: 24
                        }
                    }
                }
            }
        }
    }
}
