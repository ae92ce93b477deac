import QtQuick
import QtQuick.Layouts
import Tablemark

// Hand-for-hand on the bubble: the switch, then the hand in play with "Раздача" (the clock runs)
// and "Рука сыграна" (the clock stops and the hand's minutes come off the level), and how many
// minutes a hand counts for.
Card {
    id: bar
    readonly property HandForHandPanel panel: Backends.handForHand(bar)
    padding: 10
    implicitHeight: 58

    RowLayout {
        anchors.fill: parent
        spacing: 14
        AppSwitch {
            objectName: "handForHandSwitch"
            text: Strings.t("floorActions.handForHand")
            checked: bar.panel.on
            onToggled: {
                if (!bar.panel.setOn(checked))
                    checked = bar.panel.on
            }
        }
        AppText {
            objectName: "handState"
            Layout.fillWidth: true
            visible: bar.panel.on
            text: bar.panel.stateText
            color: bar.panel.dealt ? Theme.accent : Theme.amber
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            Layout.fillWidth: true
            visible: !bar.panel.on
        }
        SelectField {
            objectName: "handMinutes"
            visible: bar.panel.on
            Layout.preferredWidth: 170
            label: Strings.t("floorActions.setHandMinutes")
            showLabel: false
            model: bar.panel.minuteChoices
            textRole: "text"
            valueRole: "value"
            currentIndex: bar.panel.minutesPerHand
            onActivated: (index) => bar.panel.setMinutes(index)
        }
        AppButton {
            objectName: "dealButton"
            visible: bar.panel.on
            enabled: !bar.panel.dealt
            iconName: "cards"
            text: Strings.t("floorActions.deal")
            onClicked: bar.panel.deal()
        }
        AppButton {
            objectName: "handOverButton"
            visible: bar.panel.on
            enabled: bar.panel.dealt
            variant: AppButton.Secondary
            iconName: "hand-stop"
            text: Strings.t("floorActions.handOver")
            onClicked: bar.panel.handOver()
        }
    }
}
