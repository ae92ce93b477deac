pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// Splits the prizes by the stacks of the players still in. The dialog owns its calculator, so
// stacks typed here stay while the timer screen (and with it the dialog) lives.
ModalDialog {
    id: dialog
    defaultButton: icmCloseButton
    objectName: "icmDialog"
    title: Strings.t("icm.calculator")
    width: 640
    readonly property IcmCalculator icm: Backends.icmCalculator(dialog)

    onAboutToShow: dialog.icm.open()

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
                AppText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Strings.t("icm.hint")
                    textStyle: AppText.Label
                }
                AppText {
                    objectName: "icmPool"
                    text: Strings.t("icm.prizePool") + ": " + dialog.icm.prizePoolText + "    "
                          + Strings.t("icm.prizePlaces") + ": " + dialog.icm.prizeCount
                    textStyle: AppText.Label
                    color: Theme.text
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
            // More rows than fit: the bar shows there are more.
            ScrollBar.vertical: ScrollBar {
                policy: rows.contentHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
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
                label: Strings.t("icm.totalChips")
                value: dialog.icm.totalChipsText
            }
            SummaryLine {
                objectName: "icmDistributed"
                label: Strings.t("icm.distributed")
                value: dialog.icm.distributedText
                valueColor: Theme.accent
            }
            SummaryLine {
                visible: dialog.icm.remainderText.length > 0
                label: Strings.t("icm.clubRemainder")
                value: dialog.icm.remainderText
            }
        }

        AppButton {
            id: icmCloseButton
            objectName: "icmClose"
            Layout.alignment: Qt.AlignRight
            variant: AppButton.Secondary
            text: Strings.t("common.close")
            onClicked: dialog.close()
        }
    }
}
