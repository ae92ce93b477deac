import QtQuick
import QtQuick.Layouts
import Tablemark

// The four columns of the payout table, shared by the heads and the rows so they line up. The
// last column holds a field in the rows; the heads show its title.
RowLayout {
    id: columns
    property string place
    property string percent
    property string suggested
    property string finalHead
    property color tone: Theme.text
    property bool heads: false
    default property alias finalCell: finalSlot.data

    spacing: 12
    AppText {
        Layout.preferredWidth: 60
        text: columns.place
        color: columns.tone
        textStyle: columns.heads ? AppText.SmallCaps : AppText.Body
        font.weight: Font.DemiBold
    }
    AppText {
        Layout.preferredWidth: 80
        text: columns.percent
        color: columns.heads ? columns.tone : Theme.textMuted
        textStyle: columns.heads ? AppText.SmallCaps : AppText.Body
        font.family: columns.heads ? Theme.textFont : Theme.clockFont
    }
    AppText {
        Layout.fillWidth: true
        text: columns.suggested
        color: columns.heads ? columns.tone : Theme.textMuted
        textStyle: columns.heads ? AppText.SmallCaps : AppText.Body
        font.family: columns.heads ? Theme.textFont : Theme.clockFont
    }
    Item {
        id: finalSlot
        Layout.preferredWidth: 170
        implicitHeight: columns.heads ? headText.implicitHeight : 38
        AppText {
            id: headText
            visible: columns.heads
            text: columns.finalHead
            color: columns.tone
            textStyle: AppText.SmallCaps
        }
    }
}
