import QtQuick
import QtQuick.Layouts
import Velmorrin

// Shown at the first start while the older version's data is taken over. No settings have been read yet, so the
// question is in the device's language and the first skin.
Splash {
    Yatzy_Settings {}
    ActiveSkin {}
    CheckOldFilePermissions {}

    Dialog {
        id: dialog
        anchors.fill: parent
        titleTerm: "Migrate_Header"
        hasCloseButton: false

        GameController_MigrateFilesModalPanel {
            popup: dialog
            scrollView: explanation
            yesButton: yes
            noButton: no
        }

        ScrollArea {
            id: explanation
            fitsContent: true

            Label {
                Layout.fillWidth: true
                term: "Migrate_Text"
                weight: Font.Normal
                wrap: true
            }
        }
        RowLayout {
            Layout.fillHeight: false
            Layout.topMargin: 12
            spacing: 16

            PushButton { id: no; term: "Button_No"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PushButton { id: yes; term: "Button_Yes"; primary: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
