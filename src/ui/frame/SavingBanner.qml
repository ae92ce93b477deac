import QtQuick
import QtQuick.Layouts
import Tablemark

// The band across the top of the window while changes are not being saved: what is wrong and
// what the operator can do. It goes by itself once saving works again.
Rectangle {
    id: banner
    objectName: "savingBanner"
    visible: Saving.failing
    implicitHeight: visible ? content.implicitHeight + 20 : 0
    color: Qt.rgba(Theme.red.r, Theme.red.g, Theme.red.b, 0.18)
    border.color: Theme.red

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Saving.problem
    Accessible.description: Saving.advice

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 14
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "alert-circle"
            color: Theme.red
            size: 22
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText {
                objectName: "savingProblem"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Saving.problem
                textStyle: AppText.Heading
            }
            AppText {
                objectName: "savingAdvice"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Saving.advice
                color: Theme.textMuted
            }
        }
    }
}
