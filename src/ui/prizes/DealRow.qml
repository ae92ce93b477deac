import QtQuick
import QtQuick.Layouts
import Tablemark

// One player of the deal dialog: name, the stack the deal is made on, each method's amount (the
// chosen one stands out) and the player's custom amount.
RowLayout {
    id: row
    required property int index
    required property string name
    required property string stack
    required property string icm
    required property string chipChop
    required property string even
    required property string custom
    property int method: 0
    property int amountWidth: 120
    signal stackEdited(string text)
    signal customEdited(string text)
    // Enter in a field: what the dialog's button does.
    signal submitted()

    spacing: 10

    component Amount: AppText {
        property bool chosen: false
        property string who
        horizontalAlignment: Text.AlignRight
        textStyle: AppText.Figures
        font.pixelSize: Theme.bodySize
        font.weight: chosen ? Font.DemiBold : Font.Normal
        color: chosen ? Theme.accent : Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: who + " " + text
    }

    AppText {
        Layout.fillWidth: true
        text: row.name
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    AppTextField {
        objectName: "dealStack" + row.index
        Layout.preferredWidth: 120
        text: row.stack
        figures: true
        horizontalAlignment: Text.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly
        Accessible.name: Strings.t("deal.chips") + " · " + row.name
        onTextEdited: row.stackEdited(text)
        onAccepted: row.submitted()
    }
    Amount {
        objectName: "dealIcm" + row.index
        Layout.preferredWidth: row.amountWidth
        who: row.name
        text: row.icm
        chosen: row.method === DealMaker.Icm
    }
    Amount {
        objectName: "dealChipChop" + row.index
        Layout.preferredWidth: row.amountWidth
        who: row.name
        text: row.chipChop
        chosen: row.method === DealMaker.ChipChop
    }
    Amount {
        objectName: "dealEven" + row.index
        Layout.preferredWidth: row.amountWidth
        who: row.name
        text: row.even
        chosen: row.method === DealMaker.Even
    }
    AppTextField {
        objectName: "dealCustom" + row.index
        Layout.preferredWidth: row.amountWidth
        text: row.custom
        figures: true
        horizontalAlignment: Text.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly
        placeholderText: "0"
        Accessible.name: Strings.t("deal.custom") + " · " + row.name
        onTextEdited: row.customEdited(text)
        onAccepted: row.submitted()
        onActiveFocusChanged: if (activeFocus) row.customEdited(text)
    }
}
