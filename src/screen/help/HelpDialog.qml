import QtQuick
import QtQuick.Layouts
import Velmorrin

Dialog {
    id: dialog

    titleTerm: "Help_Header"
    actions: PushButton {
        id: fullHelp
        term: "Help_OpenPages"
        fontSize: 22
        implicitHeight: 56
    }

    GameController_HelpModalPanel {
        id: help
        popup: dialog
        tabsPanel: tabs
        scrollContent: content
        helpButton: fullHelp
    }

    RowLayout {
        id: tabs
        Layout.fillHeight: false
        Layout.leftMargin: -10
        Layout.rightMargin: -10
        spacing: 2

        TabButton { term: "Help_Tab_About"; drawing: "info" }
        TabButton { term: "Help_Tab_Game"; drawing: "rules" }
        TabButton { term: "Help_Tab_Appearence"; drawing: "palette" }
        TabButton { term: "Help_Tab_Statistics"; drawing: "statistics" }
        TabButton { term: "Help_Tab_SaveLoad"; drawing: "save" }
        TabButton { term: "Help_Tab_News"; drawing: "news" }
    }
    Divider {}
    ScrollArea {
        id: content
        objectName: "helpContent"
        spacing: 22

        Repeater {
            model: help.paragraphs

            Label {
                required property string modelData

                Layout.fillWidth: true
                rich: true
                text: modelData
                fontSize: 24
                weight: Font.Normal

                OpenHyperlinks { anchors.fill: parent }
            }
        }
    }
}
