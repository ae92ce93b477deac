pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The settings tab: language, currency, accent, sound, voice, the projector window and the data
// folder with its backups. Every control writes at once.
FocusScope {
    id: page
    objectName: "settingsScreen"
    focus: true
    readonly property PreferencesForm form: Backends.preferencesForm(page)

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        GridLayout {
            id: column
            // One column, kept to a readable width.
            width: Math.min(scroller.width - 12, 860)
            columns: 1
            columnSpacing: 14
            rowSpacing: 14

            Card {
                objectName: "languageCard"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: languageColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: languageColumn
                    width: parent.width
                    spacing: 14
                    CardHeader {
                        Layout.fillWidth: true
                        title: "Language / Язык"
                    }
                    SelectField {
                        objectName: "languageSelect"
                        Layout.fillWidth: true
                        label: "Language / Язык"
                        showLabel: false
                        model: [{ "value": "ru", "text": "Русский" }, { "value": "en", "text": "English" }]
                        textRole: "text"
                        valueRole: "value"
                        currentIndex: page.form.lang === "en" ? 1 : 0
                        onActivated: (index) => page.form.setLang(index === 1 ? "en" : "ru")
                    }
                }
            }

            Card {
                objectName: "currencyCard"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: currencyColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: currencyColumn
                    width: parent.width
                    spacing: 10
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("settings.currency")
                    }
                    SelectField {
                        objectName: "currencySelect"
                        Layout.fillWidth: true
                        label: Strings.t("settings.currency")
                        showLabel: false
                        model: page.form.currencies
                        textRole: "text"
                        valueRole: "value"
                        currentIndex: page.form.currencyIndex
                        onActivated: (index) => page.form.chooseCurrency(index)
                    }
                    AppText {
                        text: Strings.t("settings.currencyHint")
                        textStyle: AppText.Caption
                    }
                }
            }

            Card {
                objectName: "accentCard"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: accentColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: accentColumn
                    width: parent.width
                    spacing: 14
                    CardHeader {
                        Layout.fillWidth: true
                        title: Strings.t("settings.accent")
                    }
                    Row {
                        spacing: 16
                        Repeater {
                            model: page.form.accents
                            delegate: Item {
                                id: swatch
                                required property var modelData
                                readonly property bool chosen: page.form.accent === modelData.value
                                objectName: "accent_" + modelData.name
                                width: 52
                                height: 52
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData.tooltip
                                Accessible.onPressAction: page.form.setAccent(swatch.modelData.value)
                                activeFocusOnTab: true
                                Keys.onReturnPressed: page.form.setAccent(swatch.modelData.value)
                                Keys.onEnterPressed: page.form.setAccent(swatch.modelData.value)
                                Keys.onSpacePressed: page.form.setAccent(swatch.modelData.value)
                                FocusRing {
                                    shown: swatch.activeFocus
                                    cornerRadius: swatch.width / 2
                                }
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: swatch.chosen ? 48 : 40
                                    height: width
                                    radius: width / 2
                                    color: swatch.modelData.color
                                    opacity: swatch.chosen ? 1 : 0.5
                                    border.width: swatch.chosen ? 3 : 0
                                    border.color: Theme.white
                                    Icon {
                                        anchors.centerIn: parent
                                        visible: swatch.chosen
                                        name: "check"
                                        color: Theme.white
                                        size: 22
                                    }
                                }
                                MouseArea {
                                    id: swatchArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: page.form.setAccent(swatch.modelData.value)
                                }
                                AppToolTip {
                                    visible: swatchArea.containsMouse
                                    text: swatch.modelData.tooltip
                                }
                            }
                        }
                    }
                }
            }

            SoundCard {
                form: page.form
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
            }

            VoiceCard {
                form: page.form
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
            }

            ProjectorCard {
                form: page.form
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
            }
            NetworkCard {
                form: page.form
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
            }

            DataCard {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
            }
        }
    }
}
