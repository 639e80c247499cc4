pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmorrin

ColumnLayout {
    // While it is shown, the rules can be read and scrolled, but not changed.
    readonly property alias lock: lock

    spacing: 12

    Rectangle {
        id: lock
        Layout.fillWidth: true
        implicitHeight: Math.max(64, notice.implicitHeight + 24)
        radius: 14
        color: PopupColors.accent

        Icon {
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            drawing: "connect"
            color: PopupColors.accentText
        }
        UiText {
            id: notice
            anchors { fill: parent; leftMargin: 68; rightMargin: 16 }
            term: "Settings_DisabledWhileClient"
            color: PopupColors.accentText
            fontSize: 22
            wrap: true
        }
    }
    ScrollArea {
        objectName: "gameScrollPanel"

        SettingGroup {
            opacity: lock.visible ? 0.55 : 1
            children: UiPressArea {
                anchors.fill: parent
                z: 1
                visible: lock.visible
            }

            SettingChoice { name: "GameTypeDropdown"; term: "Settings_GameType"; slotWidth: 420 }
            SettingSlider { name: "NumberOfUsersSlider"; term: "Settings_NumberOfPlayers"; from: 1; to: 6 }

            SettingGroup {
                term: "Settings_Group_Dice"

                SettingSwitch { name: "EnableDicePlay"; term: "Settings_InAppDicePlay" }
                SettingSwitch { name: "PlayAgainstDevice"; term: "Settings_PlayAgainstDevice" }
                SettingSlider { name: "DiceSpeedSlider"; term: "Settings_DiceSpeed"; from: 50; to: 100 }
                SettingChoice { name: "ShowSuggestionsDropdown"; term: "Settings_Suggestions" }
            }
            SettingGroup {
                term: "Settings_Group_Turns"

                SettingSwitch { name: "RestrictInputToActivePlayerOnly"; term: "Settings_RestrictInput" }
                SettingChoice { name: "AutoAdvanceDropdown"; term: "Settings_AutoAdvance" }
                SettingSwitch { name: "AllowSavedThrows"; term: "Settings_AllowSavedThrows" }
            }
            SettingGroup {
                term: "Settings_Group_Scoring"

                SettingChoice { name: "BonusLimitDropdown"; term: "Settings_BonusLimit" }
                SettingChoice { name: "BonusDropdown"; term: "Result_Bonus" }
                SettingChoice { name: "SmallStraightScoreDropdown"; term: "Result_SmallStrike" }
                SettingChoice { name: "LargeStraightScoreDropdown"; term: "Result_LargeStrike" }
                SettingChoice { name: "FullStraightScoreDropdown"; term: "Result_FullStrike" }
                SettingChoice { name: "FullHouseScoreDropdown"; term: "Result_FullHouse" }
                SettingChoice { name: "YahtzeeBonusScoreDropdown"; term: "Settings_YahtzeeBonus" }
                SettingSwitch { name: "AddDiceToYatzy"; term: "Settings_AddDiceToYatzy" }
                SettingSwitch { name: "AllowSamePairs" }
                SettingSwitch { name: "CountAllDice"; term: "Settings_CountAllDice" }
            }
            SettingGroup {
                term: "Settings_Group_Sheet"

                SettingChoice { name: "FullHousePositionDropdown"; term: "Settings_FullHousePosition" }
                SettingChoice { name: "ChancePositionDropdown"; term: "Settings_ChancePosition" }
                SettingSwitch { name: "ShowRegistreredThrows"; term: "Settings_ShowRegisteredThrows" }
            }
            SettingGroup {
                name: "ColumnMultiplierRows"
                term: "Settings_Group_Multipliers"

                GridLayout {
                    columns: 3
                    columnSpacing: 12
                    rowSpacing: 0

                    Repeater {
                        model: 6

                        MultiplierChoice {
                            required property int index

                            column: index + 1
                        }
                    }
                }
                SettingSwitch { name: "ShowColumnMultiplier"; term: "Settings_ShowColumnMultiplier" }
            }
        }
    }
}
