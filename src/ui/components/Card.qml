import QtQuick
import Tablemark

// A framed panel with padding; children go inside the padding.
Rectangle {
    id: card
    default property alias content: inner.data
    property int padding: 24

    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.border
    border.width: 1

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
