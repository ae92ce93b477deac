import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// "Громкость" with its percentage and a slider from 0 to 1 in tenths.
ColumnLayout {
    id: row
    property real value: 0
    property string valueText: ""
    signal moved(real value)

    spacing: 6
    RowLayout {
        Layout.fillWidth: true
        AppText {
            Layout.fillWidth: true
            text: Strings.t("settings.volume")
            textStyle: AppText.Label
        }
        AppText {
            objectName: row.objectName + "Text"
            text: row.valueText
            textStyle: AppText.Label
            font.family: Theme.clockFont
        }
    }
    Slider {
        id: slider
        objectName: row.objectName + "Slider"
        Layout.fillWidth: true
        from: 0
        to: 1
        stepSize: 0.1
        snapMode: Slider.SnapAlways
        value: row.value
        // Tab reaches it and the arrows move it; a click leaves the keyboard where it was.
        focusPolicy: Qt.TabFocus
        Accessible.name: Strings.t("settings.volume")
        onMoved: row.moved(value)
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Theme.border
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.accent
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 18
            height: 18
            radius: 9
            color: Theme.text
            FocusRing {
                shown: slider.visualFocus
                cornerRadius: parent.radius
            }
        }
    }
}
