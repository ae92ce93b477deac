import QtQuick
import QtQuick.Layouts
import Tablemark

// The window's notice line: the notice in front, its action, how many wait behind it, and a way
// to put it away.
Rectangle {
    id: bar
    objectName: "noticeBar"
    visible: Notices.showing
    implicitHeight: row.implicitHeight + 20
    radius: Theme.radius
    color: Theme.surfaceRaised
    border.color: Notices.lasting ? Theme.amber : Theme.border
    // Read out like the saving banner: the notice is the alert's name.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: visible ? Notices.text : ""

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 8
        spacing: 12
        AppText {
            objectName: "noticeText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: Notices.text
        }
        AppText {
            visible: Notices.waiting > 0
            text: Strings.t("notice.more").arg(Notices.waiting)
            textStyle: AppText.Caption
        }
        AppButton {
            objectName: "noticeAction"
            visible: Notices.actionText.length > 0
            variant: AppButton.Secondary
            size: AppButton.Small
            text: Notices.actionText
            onClicked: Notices.trigger()
        }
        AppButton {
            objectName: "noticeDismiss"
            variant: AppButton.Ghost
            size: AppButton.Small
            iconName: "x"
            tooltip: Strings.t("notice.dismiss")
            onClicked: Notices.dismiss()
        }
    }
}
