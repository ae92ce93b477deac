pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// One finished tournament: totals, settlement, the money, payouts, every player's result with
// how they settled, the staff of that evening and the notes. The notes are saved when the field
// loses focus, on Back, on delete and when the view goes away (a tab or language switch).
Item {
    id: view
    property string sessionId
    signal back()
    // The delete button was pressed and the question is shown.
    property bool askingDelete: false
    readonly property SessionDetail detail: Backends.sessionDetail(view)
    readonly property SessionPrint printing: Backends.sessionPrint(view)

    // Lays out the slips or the summary of this game and shows their preview.
    function printPreview(kind) {
        view.saveNotes()
        if (view.printing.prepare(view.sessionId, kind))
            printDialog.open()
    }
    Binding {
        target: view.detail
        property: "sessionId"
        value: view.sessionId
    }

    function saveNotes() {
        if (view.detail.exists)
            view.detail.saveNotes(notesArea.text)
    }
    function goBack() {
        saveNotes()
        back()
    }

    Component.onCompleted: notesArea.text = view.detail.notes
    onSessionIdChanged: notesArea.text = view.detail.notes
    Component.onDestruction: saveNotes()

    Connections {
        target: view.detail
        function onChanged() {
            if (!view.detail.exists)
                view.back()
        }
    }

    // A label above a value, as the header card shows them.
    component Figure: ColumnLayout {
        id: figure
        property string label
        property string value
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value
        AppText {
            text: figure.label
            textStyle: AppText.Caption
        }
        AppText {
            text: figure.value
            font.family: Theme.clockFont
            font.weight: Font.DemiBold
        }
    }

    Flickable {
        id: scroller
        objectName: "sessionScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width - 12
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    objectName: "historyBack"
                    variant: AppButton.Ghost
                    iconName: "chevron-left"
                    text: Strings.t("history.back")
                    onClicked: view.goBack()
                }
                Item { Layout.fillWidth: true }
                AppText {
                    text: Strings.t("print.open")
                    textStyle: AppText.Label
                }
                AppButton {
                    objectName: "printSlipsA4"
                    variant: AppButton.Secondary
                    iconName: "printer"
                    text: Strings.t("print.slipsA4Button")
                    Accessible.name: Strings.t("print.slipsA4")
                    onClicked: view.printPreview(SessionPrint.SlipsA4)
                }
                AppButton {
                    objectName: "printSlipsRoll"
                    variant: AppButton.Secondary
                    text: Strings.t("print.slipsRollButton")
                    Accessible.name: Strings.t("print.slipsRoll")
                    onClicked: view.printPreview(SessionPrint.SlipsRoll)
                }
                AppButton {
                    objectName: "printSummary"
                    variant: AppButton.Secondary
                    text: Strings.t("print.summaryButton")
                    Accessible.name: Strings.t("print.summary")
                    onClicked: view.printPreview(SessionPrint.Summary)
                }
                AppButton {
                    objectName: "exportExcel"
                    variant: AppButton.Secondary
                    iconName: "download"
                    enabled: !view.detail.exporting
                    text: Strings.t("history.exportExcel")
                    onClicked: {
                        view.saveNotes()
                        exportChooser.open()
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: headerColumn
                    width: parent.width
                    spacing: 14
                    AppText {
                        objectName: "sessionName"
                        Layout.fillWidth: true
                        text: view.detail.name
                        textStyle: AppText.Heading
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    RowLayout {
                        spacing: 40
                        Figure { label: Strings.t("history.date"); value: view.detail.dateText }
                        Figure { label: Strings.t("history.duration"); value: view.detail.durationText }
                        Figure { label: Strings.t("history.players"); value: view.detail.playersText }
                        Figure { label: Strings.t("history.level"); value: view.detail.levelText }
                    }
                }
            }

            Rectangle {
                objectName: "settlement"
                Layout.fillWidth: true
                implicitHeight: 48
                radius: Theme.radiusSmall
                readonly property color tone: view.detail.unpaid ? Theme.red : Theme.green
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
                border.color: tone
                Accessible.role: Accessible.StaticText
                Accessible.name: view.detail.settlementText
                AppText {
                    anchors.centerIn: parent
                    text: view.detail.settlementText
                    color: parent.tone
                    font.weight: Font.DemiBold
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                StatTile {
                    objectName: "cashTotal"
                    Layout.fillWidth: true
                    value: view.detail.cashTotalText
                    label: Strings.t("history.totalCash")
                    tone: Theme.green
                }
                StatTile {
                    objectName: "cardTotal"
                    Layout.fillWidth: true
                    value: view.detail.cardTotalText
                    label: Strings.t("history.totalCard")
                    tone: Theme.blue
                }
                StatTile {
                    objectName: "profitTotal"
                    Layout.fillWidth: true
                    value: view.detail.profitText
                    label: Strings.t("history.profit")
                    tone: view.detail.profitable ? Theme.green : Theme.red
                }
            }

            MoneyLinesCard {
                objectName: "financialSummary"
                Layout.fillWidth: true
                title: Strings.t("history.financialSummary")
                lines: view.detail.summaryLines
            }

            MoneyLinesCard {
                objectName: "profitSummary"
                Layout.fillWidth: true
                title: Strings.t("history.profit")
                lines: view.detail.profitLines
            }

            Card {
                Layout.fillWidth: true
                visible: view.detail.payouts.length > 0
                implicitHeight: payoutColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: payoutColumn
                    width: parent.width
                    spacing: 6
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("history.payoutTable")
                    }
                    AppText {
                        objectName: "dealText"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: view.detail.dealText
                        color: Theme.gold
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        model: view.detail.payouts
                        delegate: RowLayout {
                            id: payoutLine
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 14
                            AppText {
                                Layout.preferredWidth: 48
                                text: payoutLine.modelData.placeText
                                color: Theme.accent
                                font.family: Theme.clockFont
                                font.weight: Font.Bold
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: payoutLine.modelData.name
                            }
                            AppText {
                                text: payoutLine.modelData.amountText
                                font.family: Theme.clockFont
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: resultsColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: resultsColumn
                    width: parent.width
                    spacing: 6
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("history.playerResults")
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: [
                                { key: "history.name", width: -1 },
                                { key: "history.finishPosition", width: 64 },
                                { key: "history.rebuys", width: 64 },
                                { key: "history.addons", width: 64 },
                                { key: "history.bounty", width: view.detail.bountyColumn ? 64 : 0 },
                                { key: "history.owed", width: 110 },
                                { key: "history.won", width: 110 },
                                { key: "history.balance", width: 110 },
                                { key: "history.paid", width: 84 }
                            ]
                            delegate: AppText {
                                required property var modelData
                                visible: modelData.width !== 0
                                Layout.fillWidth: modelData.width < 0
                                Layout.minimumWidth: modelData.width < 0 ? 120 : modelData.width
                                Layout.preferredWidth: modelData.width < 0 ? 120 : modelData.width
                                text: Strings.t(modelData.key)
                                textStyle: AppText.Caption
                            }
                        }
                    }
                    Repeater {
                        model: view.detail.results
                        delegate: ResultRow {
                            required property var modelData
                            Layout.fillWidth: true
                            result: modelData
                            bountyColumn: view.detail.bountyColumn
                            onPaymentPressed: (method) => view.detail.pressPayment(modelData.rowId, method)
                        }
                    }
                }
            }

            Card {
                objectName: "sessionStaff"
                Layout.fillWidth: true
                visible: view.detail.staffLines.length > 0
                implicitHeight: staffColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: staffColumn
                    width: parent.width
                    spacing: 8
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("staff.staffOnGame")
                    }
                    Repeater {
                        model: view.detail.staffLines
                        delegate: RowLayout {
                            id: staffLine
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 10
                            AppText {
                                text: staffLine.modelData.name
                                font.weight: Font.DemiBold
                            }
                            Badge {
                                text: staffLine.modelData.roleLabel
                                tone: Theme.roleColor(staffLine.modelData.roleKey)
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: staffLine.modelData.hoursText
                                color: Theme.textMuted
                                font.family: Theme.clockFont
                            }
                            AppText {
                                visible: text.length > 0
                                text: staffLine.modelData.earningsText
                                color: Theme.green
                                font.family: Theme.clockFont
                            }
                        }
                    }
                    AppText {
                        Layout.alignment: Qt.AlignRight
                        visible: text.length > 0
                        text: view.detail.staffTotalText
                        font.weight: Font.DemiBold
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: notesColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: notesColumn
                    width: parent.width
                    spacing: 8
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("history.notes")
                    }
                    TextArea {
                        id: notesArea
                        objectName: "sessionNotes"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 84
                        wrapMode: TextEdit.Wrap
                        color: Theme.text
                        placeholderText: Strings.t("history.notesPlaceholder")
                        placeholderTextColor: Theme.textFaint
                        font.family: Theme.textFont
                        font.pixelSize: Theme.bodySize
                        Accessible.name: Strings.t("history.notes")
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            color: Theme.background
                            border.color: notesArea.activeFocus ? Theme.accent : Theme.border
                        }
                        onActiveFocusChanged: if (!activeFocus) view.saveNotes()
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.bottomMargin: 12
                spacing: 10
                AppText {
                    visible: view.askingDelete
                    text: Strings.t("history.deleteConfirm")
                    color: Theme.red
                }
                AppButton {
                    objectName: "deleteSession"
                    visible: !view.askingDelete
                    variant: AppButton.Danger
                    iconName: "trash"
                    text: Strings.t("history.deleteSession")
                    onClicked: view.askingDelete = true
                }
                AppButton {
                    objectName: "deleteSessionCancel"
                    visible: view.askingDelete
                    variant: AppButton.Secondary
                    text: Strings.t("common.cancel")
                    onClicked: view.askingDelete = false
                }
                AppButton {
                    objectName: "deleteSessionConfirm"
                    visible: view.askingDelete
                    variant: AppButton.Danger
                    text: Strings.t("common.delete")
                    onClicked: {
                        view.saveNotes()
                        view.detail.deleteSession()
                    }
                }
            }
        }
    }

    PrintPreviewDialog {
        id: printDialog
        objectName: "sessionPrintPreview"
        print: view.printing
    }

    SaveFileDialog {
        id: exportChooser
        objectName: "exportChooser"
        title: Strings.t("history.exportExcel")
        suffix: "xlsx"
        suggestedName: view.detail.exportFileName
        onSaved: (file) => view.detail.exportTo(file)
    }
}
