import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// A player's comment. Enter saves (Shift+Enter starts a new line), so do OK and a click outside;
// "Clear" empties it; Escape leaves the comment as it was.
RowEditor {
    id: editor
    property string playerId: ""
    property string current: ""

    onOpened: {
        area.text = current
        area.forceActiveFocus()
        area.cursorPosition = area.length
    }
    onDismissed: PlayersScreen.setComment(playerId, area.text)
    function save() {
        PlayersScreen.setComment(playerId, area.text)
        finish()
    }

    ColumnLayout {
        spacing: 8
        TextArea {
            id: area
            objectName: "commentArea"
            Layout.preferredWidth: 280
            Layout.preferredHeight: 64
            wrapMode: TextEdit.Wrap
            color: Theme.text
            placeholderText: Strings.t("common.comment") + "..."
            placeholderTextColor: Theme.textFaint
            font.family: Theme.textFont
            font.pixelSize: Theme.labelSize + 1
            Accessible.name: Strings.t("common.comment")
            background: Rectangle {
                radius: Theme.radiusSmall
                color: Theme.background
                border.color: area.activeFocus ? Theme.accent : Theme.border
            }
            Keys.onReturnPressed: (event) => {
                if (event.modifiers & Qt.ShiftModifier)
                    event.accepted = false
                else
                    editor.save()
            }
            Keys.onEnterPressed: (event) => editor.save()
            // Escape is the editor's own here: it closes without saving.
            Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: editor.finish()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            AppButton {
                objectName: "commentClear"
                variant: AppButton.Ghost
                size: AppButton.Small
                text: Strings.t("players.clearComment")
                onClicked: {
                    area.text = ""
                    editor.save()
                }
            }
            AppButton {
                objectName: "commentOk"
                size: AppButton.Small
                text: Strings.t("players.ok")
                onClicked: editor.save()
            }
        }
    }
}
