pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// A deal among the players left: their stacks, each method's amounts side by side, the amount
// kept back for the play-on and the unit amounts are rounded to. Confirming records the chosen
// method's amounts as the players' payouts (undone like any action).
ModalDialog {
    id: dialog
    objectName: "dealDialog"
    defaultButton: dealConfirm
    title: Strings.t("deal.title")
    width: 900
    readonly property DealMaker maker: Backends.dealMaker(dialog)
    readonly property int amountWidth: 120

    onAboutToShow: dialog.maker.open()

    // Records the deal when it can be made; the dialog stays open with its reason otherwise.
    function submit() {
        if (dialog.maker.canConfirm && dialog.maker.confirm())
            dialog.close()
    }

    component Head: AppText {
        property int method: -1
        Layout.preferredWidth: dialog.amountWidth
        horizontalAlignment: Text.AlignRight
        textStyle: AppText.SmallCaps
        font.weight: Font.DemiBold
        color: method === dialog.maker.method ? Theme.accent : Theme.textMuted
        elide: Text.ElideRight
    }

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12

        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Strings.t("deal.hint")
            textStyle: AppText.Label
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Column {
                Layout.preferredWidth: 200
                spacing: 6
                AppText {
                    text: Strings.t("deal.save")
                    textStyle: AppText.Caption
                }
                AppTextField {
                    objectName: "dealSave"
                    width: parent.width
                    text: dialog.maker.saveText
                    figures: true
                    horizontalAlignment: Text.AlignRight
                    inputMethodHints: Qt.ImhDigitsOnly
                    Accessible.name: Strings.t("deal.save")
                    onTextEdited: dialog.maker.setSave(text)
                    onAccepted: dialog.submit()
                }
            }
            SelectField {
                objectName: "dealUnit"
                Layout.preferredWidth: 180
                label: Strings.t("deal.unit")
                model: dialog.maker.unitChoices
                currentIndex: dialog.maker.unitIndex
                onActivated: (index) => {
                    dialog.maker.unitIndex = index
                    currentIndex = Qt.binding(() => dialog.maker.unitIndex)
                }
            }
            Item { Layout.fillWidth: true }
            ColumnLayout {
                spacing: 2
                AppText {
                    objectName: "dealPrizes"
                    Layout.alignment: Qt.AlignRight
                    text: Strings.t("deal.prizesInPlay") + ": " + dialog.maker.prizesText
                    textStyle: AppText.Label
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                AppText {
                    objectName: "dealPool"
                    Layout.alignment: Qt.AlignRight
                    text: Strings.t("deal.pool") + ": " + dialog.maker.poolText
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        // The method chosen: its column's amounts are the ones recorded.
        RowLayout {
            objectName: "dealMethods"
            spacing: 8
            AppText {
                text: Strings.t("deal.method")
                textStyle: AppText.Label
            }
            Repeater {
                model: [
                    { key: "icm", label: Strings.t("deal.icm"), value: DealMaker.Icm },
                    { key: "chipChop", label: Strings.t("deal.chipChop"), value: DealMaker.ChipChop },
                    { key: "even", label: Strings.t("deal.even"), value: DealMaker.Even },
                    { key: "custom", label: Strings.t("deal.custom"), value: DealMaker.Custom }
                ]
                delegate: AppButton {
                    id: methodButton
                    required property var modelData
                    objectName: "dealMethod_" + modelData.key
                    readonly property bool chosen: dialog.maker.method === modelData.value
                    size: AppButton.Small
                    variant: chosen ? AppButton.Primary : AppButton.Secondary
                    text: modelData.label
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    onClicked: dialog.maker.method = modelData.value
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppText {
                Layout.fillWidth: true
                text: Strings.t("deal.player")
                textStyle: AppText.SmallCaps
                font.weight: Font.DemiBold
                color: Theme.textMuted
            }
            Head {
                Layout.preferredWidth: 120
                text: Strings.t("deal.chips")
            }
            Head { method: DealMaker.Icm; text: Strings.t("deal.icm") }
            Head { method: DealMaker.ChipChop; text: Strings.t("deal.chipChop") }
            Head { method: DealMaker.Even; text: Strings.t("deal.even") }
            Head { method: DealMaker.Custom; text: Strings.t("deal.custom") }
        }

        Flickable {
            id: rows
            objectName: "dealRows"
            Layout.fillWidth: true
            implicitHeight: Math.min(rowColumn.implicitHeight, 420)
            contentHeight: rowColumn.implicitHeight
            clip: true
            // Only more rows than fit scroll; the bar then takes its own strip beside them.
            readonly property bool overflows: rows.contentHeight > rows.height + 1
            interactive: overflows
            ScrollBar.vertical: ScrollBar {
                visible: rows.overflows
                policy: ScrollBar.AlwaysOn
            }
            Column {
                id: rowColumn
                width: rows.width - (rows.overflows ? 14 : 0)
                spacing: 6
                Repeater {
                    model: dialog.maker
                    delegate: DealRow {
                        width: rowColumn.width
                        method: dialog.maker.method
                        amountWidth: dialog.amountWidth
                        onStackEdited: (text) => dialog.maker.setStack(index, text)
                        onSubmitted: dialog.submit()
                        onCustomEdited: (text) => {
                            dialog.maker.setCustom(index, text)
                            dialog.maker.method = DealMaker.Custom
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppText {
                objectName: "dealProblem"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                visible: text.length > 0
                text: dialog.maker.problem
                color: Theme.red
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                Layout.fillWidth: true
                visible: dialog.maker.problem.length === 0
            }
            AppText {
                objectName: "dealCustomSum"
                visible: dialog.maker.method === DealMaker.Custom
                text: Strings.t("deal.customSumLabel") + ": " + dialog.maker.customSumText
                font.family: Theme.clockFont
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppButton {
                objectName: "dealCopyToCustom"
                variant: AppButton.Ghost
                iconName: "pencil"
                visible: dialog.maker.method !== DealMaker.Custom
                text: Strings.t("deal.copyToCustom")
                onClicked: dialog.maker.copyToCustom()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "dealCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: dealConfirm
                objectName: "dealConfirm"
                iconName: "check"
                enabled: dialog.maker.canConfirm
                text: Strings.t("deal.confirm")
                onClicked: dialog.submit()
            }
        }
    }
}
