pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// A small bar chart: one bar per entry ({label, value, text}), green above 0 and red below,
// scaled to the largest magnitude, with the value over the bar and the label under it.
Item {
    id: chart
    property string title: ""
    property var bars: []
    property color tone: Theme.green
    readonly property real largest: {
        let most = 0
        for (const bar of bars)
            most = Math.max(most, Math.abs(bar.value))
        return most
    }
    readonly property bool hasNegative: bars.some(bar => bar.value < 0)

    implicitHeight: 220
    Accessible.role: Accessible.Chart
    Accessible.name: title

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        AppText {
            text: chart.title
            textStyle: AppText.SmallCaps
            font.weight: Font.DemiBold
        }
        Item {
            id: plot
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property real labelSpace: 36
            readonly property real zeroY: chart.hasNegative ? (height - labelSpace) / 2
                                                            : height - labelSpace
            readonly property real scale: chart.largest > 0 ? (zeroY - 18) / chart.largest : 0

            Rectangle {
                x: 0
                y: plot.zeroY
                width: plot.width
                height: 1
                color: Theme.border
            }
            Row {
                anchors.fill: parent
                spacing: 6
                Repeater {
                    model: chart.bars
                    delegate: Item {
                        id: slot
                        required property var modelData
                        width: Math.max(12, (plot.width - 6 * (chart.bars.length - 1)) / Math.max(1, chart.bars.length))
                        height: plot.height
                        readonly property real barHeight: Math.abs(modelData.value) * plot.scale
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.label + ": " + modelData.text
                        Rectangle {
                            width: Math.min(slot.width * 0.7, 72)
                            x: (slot.width - width) / 2
                            y: slot.modelData.value >= 0 ? plot.zeroY - slot.barHeight : plot.zeroY
                            height: Math.max(1, slot.barHeight)
                            radius: 3
                            color: slot.modelData.value >= 0 ? chart.tone : Theme.red
                        }
                        AppText {
                            width: slot.width
                            horizontalAlignment: Text.AlignHCenter
                            y: slot.modelData.value >= 0 ? plot.zeroY - slot.barHeight - height - 2
                                                         : plot.zeroY + slot.barHeight + 2
                            visible: slot.width >= 44
                            text: slot.modelData.text
                            textStyle: AppText.Caption
                            font.family: Theme.clockFont
                        }
                        AppText {
                            width: slot.width
                            horizontalAlignment: Text.AlignHCenter
                            y: plot.height - height
                            text: slot.modelData.label
                            textStyle: AppText.Caption
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
