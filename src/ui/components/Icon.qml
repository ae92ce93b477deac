import QtQuick
import Tablemark

// A line icon of the module's icon set, tinted in `color`.
Image {
    id: icon
    property string name
    property color color: Theme.textMuted
    property real size: 18

    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    source: name.length > 0 ? "image://icon/" + name + "/" + color : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
}
