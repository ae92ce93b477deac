import QtQuick
import QtQuick.Layouts
import Tablemark

// A league season's rules: its name and days, how a game scores (rating points, a points table
// or the field-size formula), a bonus for playing, points per knockout and how many of each
// player's best games count. A refusal is said under the fields; the season is kept on Save.
ModalDialog {
    id: dialog
    objectName: "seasonDialog"
    required property SeasonsModel seasons
    defaultButton: seasonSave
    width: 560
    title: seasonId.length > 0 ? Strings.t("season.edit") : Strings.t("season.add")
    property string seasonId: ""
    property string firstDate: ""
    property string lastDate: ""
    property int rule: 0
    property string problem: ""

    function isoOf(d) { return Qt.formatDate(d, "yyyy-MM-dd") }
    function dateOf(iso) {
        const parts = iso.split("-")
        return new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]))
    }
    // Fills the fields from the season with this id, or a new season's ("" id).
    function openFor(id) {
        const d = dialog.seasons.draft(id)
        seasonId = d["id"]
        nameField.text = d["name"]
        firstDate = d["firstDate"]
        lastDate = d["lastDate"]
        rule = d["rule"]
        tableField.text = d["table"]
        baseField.text = d["base"]
        participationField.text = d["participation"]
        knockoutField.text = d["knockout"]
        bestField.text = d["best"]
        problem = ""
        open()
    }
    function submit() {
        problem = dialog.seasons.save({
            id: seasonId, name: nameField.text, firstDate: firstDate, lastDate: lastDate,
            rule: rule, table: tableField.text, base: baseField.text,
            participation: participationField.text, knockout: knockoutField.text,
            best: bestField.text
        })
        if (problem.length === 0)
            close()
    }
    onOpened: nameField.forceActiveFocus()

    component NumberBox: AppTextField {
        Layout.preferredWidth: 90
        figures: true
        horizontalAlignment: Text.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly
    }

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12
        AppText {
            text: Strings.t("season.name")
            textStyle: AppText.Caption
        }
        AppTextField {
            id: nameField
            objectName: "seasonName"
            Layout.fillWidth: true
            Accessible.name: Strings.t("season.name")
            onAccepted: dialog.submit()
        }
        RowLayout {
            spacing: 10
            AppText {
                text: Strings.t("season.days")
                textStyle: AppText.Caption
            }
            DateField {
                objectName: "seasonFirst"
                hasDate: dialog.firstDate.length > 0
                date: dialog.firstDate.length > 0 ? dialog.dateOf(dialog.firstDate) : new Date()
                Accessible.name: Strings.t("season.firstDay") + " " + text
                onPicked: (chosen) => dialog.firstDate = dialog.isoOf(chosen)
            }
            AppText { text: "—" }
            DateField {
                objectName: "seasonLast"
                hasDate: dialog.lastDate.length > 0
                date: dialog.lastDate.length > 0 ? dialog.dateOf(dialog.lastDate) : new Date()
                Accessible.name: Strings.t("season.lastDay") + " " + text
                onPicked: (chosen) => dialog.lastDate = dialog.isoOf(chosen)
            }
        }
        SelectField {
            objectName: "seasonRule"
            Layout.fillWidth: true
            label: Strings.t("season.rule")
            model: dialog.seasons.ruleChoices
            currentIndex: dialog.rule
            onActivated: (index) => {
                dialog.rule = index
                currentIndex = Qt.binding(() => dialog.rule)
            }
        }
        AppText {
            visible: dialog.rule === 1
            text: Strings.t("season.tableHint")
            textStyle: AppText.Caption
        }
        AppTextField {
            id: tableField
            objectName: "seasonTable"
            visible: dialog.rule === 1
            Layout.fillWidth: true
            figures: true
            Accessible.name: Strings.t("season.tableHint")
            onAccepted: dialog.submit()
        }
        RowLayout {
            visible: dialog.rule === 2
            spacing: 10
            AppText {
                Layout.fillWidth: true
                text: Strings.t("season.formulaBase")
                textStyle: AppText.Caption
                wrapMode: Text.Wrap
            }
            NumberBox {
                id: baseField
                onAccepted: dialog.submit()
                objectName: "seasonBase"
                Accessible.name: Strings.t("season.formulaBase")
            }
        }
        GridLayout {
            columns: 2
            columnSpacing: 10
            rowSpacing: 8
            AppText {
                Layout.fillWidth: true
                text: Strings.t("season.participation")
                textStyle: AppText.Caption
            }
            NumberBox {
                id: participationField
                onAccepted: dialog.submit()
                objectName: "seasonParticipation"
                Accessible.name: Strings.t("season.participation")
            }
            AppText {
                Layout.fillWidth: true
                text: Strings.t("season.perKnockout")
                textStyle: AppText.Caption
            }
            NumberBox {
                id: knockoutField
                onAccepted: dialog.submit()
                objectName: "seasonKnockout"
                Accessible.name: Strings.t("season.perKnockout")
            }
            AppText {
                Layout.fillWidth: true
                text: Strings.t("season.bestGames")
                textStyle: AppText.Caption
                wrapMode: Text.Wrap
            }
            NumberBox {
                id: bestField
                onAccepted: dialog.submit()
                objectName: "seasonBest"
                Accessible.name: Strings.t("season.bestGames")
            }
        }
        AppText {
            objectName: "seasonProblem"
            Layout.fillWidth: true
            visible: dialog.problem.length > 0
            text: dialog.problem
            color: Theme.red
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "seasonCancel"
                variant: AppButton.Secondary
                text: Strings.t("common.cancel")
                onClicked: dialog.close()
            }
            AppButton {
                id: seasonSave
                objectName: "seasonSave"
                iconName: "check"
                text: Strings.t("common.save")
                onClicked: dialog.submit()
            }
        }
    }
}
