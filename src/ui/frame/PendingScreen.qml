import QtQuick
import Tablemark

// A tab whose screen is not built yet: its title only.
Item {
    objectName: "pendingScreen"
    AppText {
        objectName: "screenTitle"
        text: Strings.t(AppFrame.activeTitleKey)
        textStyle: AppText.Heading
        font.pixelSize: 28
    }
}
