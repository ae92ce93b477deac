import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// Splits the prizes by the stacks of the players still in. Stacks typed here stay while the
// timer screen lives.
ModalDialog {
    id: dialog
    objectName: "icmDialog"
    title: "ICM Калькулятор"
    width: 640
    readonly property var icm: App.icm

    onAboutToShow: icm.open()

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: hintColumn.implicitHeight + 24
            radius: Theme.radiusSmall
            color: Theme.surface
            Column {
                id: hintColumn
                x: 12; y: 12
                width: parent.width - 24
                spacing: 6
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: App.strings.t("icm.hint")
                    color: Theme.textMuted
                    font.family: Theme.textFont
                    font.pixelSize: 13
                }
                Text {
                    objectName: "icmPool"
                    text: App.strings.t("icm.prizePool") + ": " + dialog.icm.prizePoolText + "    "
                          + App.strings.t("icm.prizePlaces") + ": " + dialog.icm.prizeCount
                    color: Theme.text
                    font.family: Theme.textFont
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
            }
        }

        Flickable {
            id: rows
            objectName: "icmRows"
            Layout.fillWidth: true
            implicitHeight: Math.min(rowColumn.implicitHeight, 330)
            contentHeight: rowColumn.implicitHeight
            clip: true
            Column {
                id: rowColumn
                width: rows.width
                spacing: 6
                Repeater {
                    model: dialog.icm
                    delegate: IcmRow {
                        width: rowColumn.width
                        showResult: dialog.icm.hasResult
                        onStackEdited: (text) => dialog.icm.setStack(index, text)
                    }
                }
            }
        }

        Column {
            Layout.fillWidth: true
            visible: dialog.icm.hasResult
            spacing: 4
            SummaryLine {
                label: App.strings.t("icm.totalChips")
                value: dialog.icm.totalChipsText
            }
            SummaryLine {
                objectName: "icmDistributed"
                label: App.strings.t("icm.distributed")
                value: dialog.icm.distributedText
                valueColor: Theme.accent
            }
            SummaryLine {
                visible: dialog.icm.remainderText.length > 0
                label: App.strings.t("icm.clubRemainder")
                value: dialog.icm.remainderText
            }
        }

        AppButton {
            objectName: "icmClose"
            Layout.alignment: Qt.AlignRight
            variant: "secondary"
            text: App.strings.t("common.close")
            onClicked: dialog.close()
        }
    }
}
