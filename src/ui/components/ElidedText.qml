import QtQuick
import Tablemark

// A text that may not fit its width (a name typed by people): cut with "…", the whole of it in
// a tooltip while the pointer is over it.
AppText {
    id: label
    elide: Text.ElideRight
    maximumLineCount: 1

    HoverHandler {
        id: hover
        enabled: label.truncated
    }
    AppToolTip {
        visible: label.truncated && hover.hovered
        text: label.text
    }
}
