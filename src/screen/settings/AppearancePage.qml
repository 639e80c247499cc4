import QtQuick
import QtQuick.Layouts
import Velmorrin

ScrollArea {
    spacing: 4

    SettingChoice { name: "LanguageDropdown"; term: "Settings_Language" }

    SettingGroup {
        term: "Settings_Group_Skin"

        RowLayout {
            spacing: 8

            IconButton { objectName: "PreviousSkinButton"; drawing: "previous"; filled: true }
            Dropdown { objectName: "SkinsDropdown"; Layout.fillWidth: true }
            IconButton { objectName: "NextSkinButton"; drawing: "next"; filled: true }
        }
        SettingHint { objectName: "SkinPerPlayerHint"; term: "Settings_SkinPerPlayer" }
        SettingGroup {
            name: "PersonalColorRows"

            SettingChoice { name: "BackgroundDropdown"; term: "Settings_Background" }
            SettingColor { name: "BackgroundColorButton"; term: "Settings_BackgroundColor" }
            SettingRow {
                term: "Settings_BackgroundImage"

                PushButton {
                    objectName: "BackgroundImageButton"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    term: "Settings_SelectImage"
                    fontSize: 24
                }
            }
            SettingColor { name: "TextColorButton"; term: "Settings_TextColor" }
            SettingColor { name: "PositiveTextColorButton"; term: "Settings_PositiveTextColor" }
            SettingColor { name: "NegativeTextColorButton"; term: "Settings_NegativeTextColor" }
            SettingSlider { name: "PersonalizedTextOutlineSlider"; term: "Settings_TextOutline"; to: 30 }
            SettingSlider { name: "PersonalizedTextShadowSlider"; term: "Settings_TextShadow"; to: 50 }
        }
        SettingGroup {
            name: "NotPersonalColorRows"

            SettingSlider { name: "GenericTextOutlineSlider"; term: "Settings_TextOutline"; to: 60 }
            SettingSlider { name: "GenericTextShadowSlider"; term: "Settings_TextShadow"; to: 60 }
        }
        SettingSlider { name: "SkinDepthSlider"; term: "Settings_SkinDepth"; to: 13 }
        SettingSwitch { name: "AllowSwipeToChangeSkin"; term: "Settings_AllowSwipeToChangeSkin" }
    }
    SettingGroup {
        term: "Settings_Group_Sheet"

        SettingSwitch { name: "PersonalizedTextLarge"; term: "Settings_LargeText" }
        SettingSwitch { name: "ShowHeaderOnBothSides"; term: "Settings_HeaderOnBothSides" }
        SettingSwitch { name: "ShowSummaries"; term: "Settings_HideSummaries" }
        SettingSwitch { name: "DifferentColorOnActivePlayerHeader"; term: "Settings_DifferentColorOnActivePlayer" }
        SettingSwitch { name: "ShowDiceOnActiveColumn"; term: "Settings_ShowDiceOnActiveColumn" }
        SettingSwitch { name: "ShowIndividualDiceWhenCountAll"; term: "Settings_ShowIndividualDice" }
    }
    SettingGroup {
        term: "Settings_Group_Feedback"

        SettingSwitch { name: "Vibrate" }
        SettingSwitch { name: "PlayWarningSounds"; term: "Settings_PlayWarningSounds" }
        SettingSwitch { name: "ShowFireworks"; term: "Settings_ShowFireworks" }
    }
}
