import QtQuick
import Tablemark

// A number field that always shows what is stored: each keystroke is handed on as `typed`, and
// the field then shows the stored number again ("12abc" shows 12, an emptied field shows 0). A
// lone minus sign stays while a negative number is being typed.
AppTextField {
    id: field
    // The stored value as text.
    property string shownText: ""
    // Why the last number typed was refused, shown under the field until the next keystroke.
    property string refusal: ""
    signal typed(string text)

    property bool typing: false
    figures: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    text: shownText
    onShownTextChanged: {
        if (!typing && text !== shownText)
            text = shownText
    }
    onTextEdited: {
        // Typing after a shown 0 replaces it ("0-" becomes "-", "05" becomes "5").
        if (shownText === "0" && text.length > 1 && text.charAt(0) === "0")
            text = text.substring(1)
        typing = true
        field.refusal = ""
        field.typed(text)
        typing = false
        if (text !== shownText && text !== "-")
            text = shownText
    }
    onEditingFinished: {
        if (text !== shownText)
            text = shownText
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            refusal = ""
    }
    Rectangle {
        visible: field.refusal.length > 0
        y: field.height + 2
        z: 20
        width: refusalText.implicitWidth + 16
        height: refusalText.implicitHeight + 8
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        border.color: Theme.red
        AppText {
            id: refusalText
            objectName: "fieldRefusal"
            anchors.centerIn: parent
            text: field.refusal
            textStyle: AppText.Caption
            color: Theme.red
        }
    }
}
