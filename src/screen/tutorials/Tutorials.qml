import QtQuick
import Velmorrin

// What the two tutorials lay over the live screen.
Item {
    component Arrow: UiImage {
        objectName: "tutorialArrow"
        width: 64
        height: 64
        drawing: "arrow"
        visible: false
    }

    Tutorial_Popup {
        popupWindowObject: box
        popupContentObject: words
        headerText: heading
        messageText: message
        nextButton: next
    }
    Tutorial_Highlighter {
        id: highlighter
        frame: outline
    }
    Tutorial_Arrows { arrowsPanel: arrows }
    GameController_DiceTutorial { shield: guard }
    GameController_NetworkTutorial {
        shield: guard
        modalBackgroundPanelObject: backdrop
    }

    Tutorial_Shield {
        id: guard
        anchors.fill: parent
        visible: false
    }
    UiImage {
        id: backdrop
        anchors.fill: parent
        visible: false
    }
    Rectangle {
        id: outline
        objectName: "tutorialFrame"
        radius: 18
        color: "transparent"
        border { width: 5; color: highlighter.color }
        visible: false
    }
    Item {
        id: arrows
        anchors.fill: parent

        Arrow {}
        Arrow {}
    }

    // Code lays the texts out, since it must know a message's height before the window grows to it.
    Rectangle {
        id: box
        objectName: "tutorialPopup"
        radius: 24
        color: PopupColors.window
        border { width: 3; color: PopupColors.accent }
        visible: false

        Item {
            anchors { fill: parent; margins: 3 }
            clip: true

            Item {
                id: words
                x: -3
                y: -3

                Label { id: heading; weight: Font.Bold; wrap: true; alignment: Qt.AlignTop }
                Label { id: message; weight: Font.Normal; wrap: true; alignment: Qt.AlignTop }
            }
        }
        PushButton {
            id: next
            objectName: "tutorialNext"
            anchors { right: parent.right; bottom: parent.bottom; margins: 22 }
            width: Math.max(180, implicitWidth)
            height: 58
            primary: true
        }
    }
}
