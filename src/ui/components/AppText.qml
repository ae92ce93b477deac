import QtQuick
import Tablemark

// The one text item of the windows: a style picks family, size, weight and colour. Plain text
// unless a screen asks otherwise, so names typed by people never become markup.
Text {
    id: label
    enum Style { Heading, Title, Body, Label, Caption, SmallCaps, Figures }
    property int textStyle: AppText.Body

    textFormat: Text.PlainText
    color: textStyle === AppText.Caption || textStyle === AppText.Label
           || textStyle === AppText.SmallCaps ? Theme.textMuted : Theme.text
    font.family: textStyle === AppText.Figures ? Theme.clockFont : Theme.textFont
    font.pixelSize: textStyle === AppText.Heading ? Theme.headingSize
                  : textStyle === AppText.Title ? Theme.titleSize
                  : textStyle === AppText.Label ? Theme.labelSize
                  : textStyle === AppText.Caption ? Theme.captionSize
                  : textStyle === AppText.SmallCaps ? Theme.smallCapsSize
                  : textStyle === AppText.Figures ? 40 : Theme.bodySize
    font.weight: textStyle === AppText.Heading || textStyle === AppText.Title
                 || textStyle === AppText.Figures ? Font.Bold : Font.Normal
    font.letterSpacing: textStyle === AppText.SmallCaps ? 1.5 : 0
    font.capitalization: textStyle === AppText.SmallCaps ? Font.AllUppercase : Font.MixedCase
}
