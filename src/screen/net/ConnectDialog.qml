pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmorrin

// Hosting and joining a shared game: this device's name, and under it the page that suits its role.
Dialog {
    id: dialog

    component Heading: Label {
        Layout.fillWidth: true
        fontSize: 28
        weight: Font.DemiBold
    }
    component Prose: Caption {
        Layout.fillWidth: true
        weight: Font.Normal
        wrap: true
    }
    component JoinButton: PushButton {
        width: parent.width
        primary: true
    }
    component Page: ColumnLayout {
        Layout.fillHeight: false
        spacing: 12
    }

    titleTerm: "MultiUser_Header"
    hasCloseButton: false
    closesOnBackdrop: true
    actions: Row {
        id: buttons
        rightPadding: -10
        spacing: 4

        IconButton { id: tour; objectName: "tutorial"; drawing: "tutorial" }
        IconButton { id: help; objectName: "help"; drawing: "help" }
        IconButton { id: close; objectName: "close"; drawing: "close" }
    }

    GameController_ConnectModalPanel {
        popup: dialog
        scrollView: scroll
        nameField: name
        buttonsPanel: buttons
        tutorialButton: tour
        helpButton: help
        closeButton: close
        connectPanel: idlePage
        connectButtonsPanel: hosts
        connectNoServersPanel: noHosts
        advertiseButton: advertise
        hostPanel: hostPage
        advertisePageText: hostText
        noConnectedClientsText: noDevices
        clientsListPanel: devices
        stopAdvertiseButton: stop
        clientPanel: joinedPage
        connectedToText: joined.headline
        disconnectButton: leave
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: 18

        Label { term: "MultiUser_Name" }
        InputField { id: name; objectName: "deviceName"; Layout.fillWidth: true }
    }
    Divider {}

    ScrollArea {
        id: scroll

        Page {
            id: idlePage

            Heading { term: "MultiUser_Join_Header" }
            // As high as four buttons, so that nothing moves under a finger when a host appears.
            Column {
                id: hosts
                Layout.fillWidth: true
                Layout.preferredHeight: 286
                spacing: 10

                JoinButton {}
                JoinButton {}
                JoinButton {}
                JoinButton {}
                StatusCard {
                    id: noHosts
                    width: hosts.width
                    height: hosts.height
                    drawing: "connect"
                    headline.term: "MultiUser_NoServers"
                    hintTerm: "MultiUser_NoServers_Hint"
                }
            }
            Heading { term: "MultiUser_Host_Header"; Layout.topMargin: 14 }
            Prose { term: "MultiUser_Host_Text" }
        }

        Page {
            id: hostPage

            Heading { term: "MultiUser_Hosting_Header" }
            Prose { id: hostText; term: "MultiUser_Hosting_Text" }
            Heading { term: "MultiUser_Clients_Header"; Layout.topMargin: 14 }
            StatusCard {
                id: noDevices
                drawing: "connect"
                headline.term: "MultiUser_NoClients"
                hintTerm: "MultiUser_NoClients_Hint"
            }
            RowList {
                id: devices
                rowTemplate: ConnectedDevice {}
            }
        }

        Page {
            id: joinedPage

            StatusCard {
                id: joined
                implicitHeight: 286
                drawing: "connect"
                isGood: true
                hintTerm: "MultiUser_Connected_Hint"
            }
            Prose { term: "MultiUser_Connected_Text"; Layout.topMargin: 14 }
        }
    }

    PushButton { id: advertise; term: "MultiUser_Advertise"; Layout.fillWidth: true; visible: idlePage.visible }
    PushButton { id: stop; term: "MultiUser_StopAdvertise"; Layout.fillWidth: true; visible: hostPage.visible }
    PushButton { id: leave; term: "MultiUser_Disconnect"; Layout.fillWidth: true; visible: joinedPage.visible }
}
