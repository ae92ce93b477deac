pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// The fields of one settings form in two columns, each written as it is typed; a switch takes
// the whole width.
GridLayout {
    id: grid
    property int form: SettingsFormModel.Tournament

    columns: 2
    columnSpacing: 16
    rowSpacing: 14

    readonly property SettingsFormModel fields: Backends.settingsForm(grid)
    Binding {
        target: grid.fields
        property: "form"
        value: grid.form
    }

    Repeater {
        model: grid.fields
        delegate: Item {
            id: cell
            required property int index
            required property string fieldKey
            required property string label
            required property int kind
            required property string text
            required property bool checked
            required property bool shown

            visible: shown
            Layout.fillWidth: true
            Layout.columnSpan: kind === SettingsFormModel.Switch ? 2 : 1
            Layout.preferredWidth: 1
            implicitHeight: kind === SettingsFormModel.Switch ? 40 : 62

            Column {
                visible: cell.kind !== SettingsFormModel.Switch
                width: parent.width
                spacing: 6
                AppText {
                    text: cell.label
                    textStyle: AppText.Caption
                }
                AppTextField {
                    objectName: cell.kind === SettingsFormModel.Text ? cell.fieldKey + "Field" : ""
                    visible: cell.kind === SettingsFormModel.Text
                    width: parent.width
                    text: cell.text
                    Accessible.name: cell.label
                    onTextEdited: grid.fields.setText(cell.index, text)
                }
                WholeNumberField {
                    id: wholeField
                    objectName: cell.kind === SettingsFormModel.Whole ? cell.fieldKey + "Field" : ""
                    visible: cell.kind === SettingsFormModel.Whole
                    width: parent.width
                    shownText: cell.text
                    Accessible.name: cell.label
                    onTyped: (typedText) => wholeField.refusal = grid.fields.setText(cell.index, typedText)
                }
            }
            AppSwitch {
                objectName: cell.fieldKey + "Switch"
                visible: cell.kind === SettingsFormModel.Switch
                anchors.fill: parent
                text: cell.label
                checked: cell.checked
                onToggled: grid.fields.setChecked(cell.index, checked)
            }
        }
    }
}
