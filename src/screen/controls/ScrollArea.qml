import QtQuick
import QtQuick.Layouts
import Velmorrin

// A column of content that scrolls when it is taller than the area.
UiScrollView {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    // Asks its layout for all the height that the content takes, so that it scrolls only when the screen is too small.
    property bool fitsContent: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: fitsContent ? column.implicitHeight : 80
    contentHeight: column.implicitHeight
    offset: flickable.contentY
    onScrollRequested: to => {
        flickable.cancelFlick()
        flickable.contentY = to
    }

    children: [
        Flickable {
            id: flickable
            anchors.fill: parent
            contentHeight: column.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height + 1
            clip: interactive

            ColumnLayout {
                id: column
                width: flickable.width
                spacing: 8
            }
        },
        Rectangle {
            x: view.width + 6
            y: flickable.visibleArea.yPosition * view.height
            width: 6
            height: flickable.visibleArea.heightRatio * view.height
            radius: 3
            color: PopupColors.line
            visible: flickable.interactive
        }
    ]
}
