import QtQuick
import Tablemark

// The current row's heading: the registration-close marker, a break, or the blind level with its
// blinds and ante.
Column {
    id: heading
    spacing: 6

    Pill {
        objectName: "regClosePill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: Clock.levelType === Kinds.RegistrationClose
        text: Strings.t("blindStructure.regCloseLabel")
        iconName: "lock"
        tint: Theme.blue
        fill: Theme.blue15
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: Clock.levelType === Kinds.RegistrationClose
        text: Strings.t("prizes.addonsAvailable")
        textStyle: AppText.Caption
        font.pixelSize: Theme.bodySize
    }
    Pill {
        objectName: "breakPill"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: Clock.levelType === Kinds.Break
        text: Strings.t("timer.breakTime")
        iconName: "coffee"
        tint: Theme.amber
        fill: Theme.amber15
    }
    AppText {
        objectName: "levelTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: Clock.levelType === Kinds.Blind
        text: Clock.levelTitle
        textStyle: AppText.SmallCaps
        color: Theme.accent
        font.pixelSize: 16
        font.letterSpacing: 3
        font.weight: Font.DemiBold
    }
    AppText {
        objectName: "blinds"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: Clock.levelType === Kinds.Blind
        text: Clock.blindsText
        textStyle: AppText.Figures
        font.pixelSize: 56
    }
    AppText {
        objectName: "ante"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: Clock.levelType === Kinds.Blind && Clock.anteText.length > 0
        text: Clock.anteText
        textStyle: AppText.Caption
        font.pixelSize: 18
    }
}
