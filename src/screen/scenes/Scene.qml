import QtQuick
import Velmorrin

// The game screen. Components wake, start and step in the order in which they stand here; items stack in it.
Item {
    Yatzy_Settings {}
    ActiveSkin {}
    GlobalParameters {}
    Statistics {}
    Wiring {}
    GameController_AutoRotate {}
    SwipeHandler_HeaderColumn {}
    GameController_Users {}
    GameController_Sheet {}
    GameController_Game {
        gamePanel: sheet
        gameBackgroundImage: background
    }
    GameController_AI {}
    AI_Pause { background: computerCover }
    ActiveTurn {}
    DieData {}
    GameController_DiceThrower {}
    MyNetworkManager {}
    MyNetworkDiscovery {}

    UiImage {
        id: background
        anchors.fill: parent
    }
    Sheet {
        id: sheet
        anchors { fill: parent; rightMargin: diceBoard.rightInset; bottomMargin: diceBoard.bottomInset }
    }
    DiceBoard {
        id: diceBoard
        anchors.fill: parent
        menuWidth: sheet.menuWidth
        menuHeight: sheet.menuHeight
    }
    UiPressArea {
        id: computerCover
        anchors { fill: sheet; topMargin: sheet.menuHeight }
        visible: false
    }
    Deferred {
        source: "../entry/EntryPopup.qml"
        provides: ["GameController_DiceModalPanel", "GameController_DiceButtonPanel"]
    }

    // The dialogs, each built when it is first opened.
    Deferred {
        source: "../end/FireworksSky.qml"
        provides: ["Fireworks"]
    }
    Deferred {
        source: "../end/EndGameDialog.qml"
        provides: ["GameController_EndGameModalPanel"]
    }
    Deferred {
        source: "../menu/MainMenu.qml"
        provides: ["GameController_Menu"]
    }
    Deferred {
        source: "../net/ConnectDialog.qml"
        provides: ["GameController_ConnectModalPanel"]
    }
    Deferred {
        source: "../dialogs/HistoryDialog.qml"
        provides: ["GameController_HistoryModalPanel"]
    }
    Deferred {
        source: "../settings/SettingsDialog.qml"
        provides: ["GameController_SettingsModalPanel"]
    }
    Deferred {
        source: "../settings/ColorPickerDialog.qml"
        provides: ["ColorTriangle"]
    }
    Deferred {
        source: "../settings/PictureBrowserDialog.qml"
        provides: ["FileBrowser"]
    }
    Deferred {
        source: "../storage/LoadGameDialog.qml"
        provides: ["GameController_LoadGameModalPanel"]
    }
    Deferred {
        source: "../storage/SaveGameDialog.qml"
        provides: ["GameController_SaveGameModalPanel"]
    }
    Deferred {
        source: "../storage/StatisticsDialog.qml"
        provides: ["GameController_StatisticsModalPanel"]
    }
    Deferred {
        source: "../help/HelpDialog.qml"
        provides: ["GameController_HelpModalPanel"]
    }
    Deferred {
        source: "../dialogs/ConfirmationDialog.qml"
        provides: ["GameController_GenericConfirmationModalPanel"]
    }
    // Over the dialogs too, whose buttons may be refused.
    Deferred {
        source: "../sheet/ProhibitedNotice.qml"
        provides: ["ProhibitedPanel"]
    }
    Deferred {
        source: "../tutorials/Tutorials.qml"
        provides: ["GameController_DiceTutorial", "GameController_NetworkTutorial"]
    }
}
