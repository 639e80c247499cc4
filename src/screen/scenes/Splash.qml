import QtQuick
import Velmorrin

Rectangle {
    color: "#1b1f24"

    SelectSplashImage {
        image: picture
        portraitSprite: "splash-portrait"
        landscapeSprite: "splash-landscape"
    }
    Localization {
        text: motto
        english: "The score pad for dice games"
        swedish: "Protokollet för tärningsspel"
        german: "Der Spielblock für Würfelspiele"
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        UiImage {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: Display.landscape ? 200 : 380
        }
        UiText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Velmorrin"
            fontSize: 72
            weight: Font.Bold
        }
        UiText {
            id: motto
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#a9b4c0"
        }
    }
}
