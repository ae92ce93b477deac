import QtQuick
import Tablemark

// A tab whose screen is not built yet: its title only.
Item {
    objectName: "pendingScreen"
    Text {
        objectName: "screenTitle"
        text: App.strings.t("nav." + App.frame.activeTab)
        color: Theme.text
        font.family: Theme.textFont
        font.pixelSize: 28
        font.weight: Font.Bold
    }
}
