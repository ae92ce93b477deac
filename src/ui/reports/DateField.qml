pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// A date chosen from a month's calendar: the field shows the date ("" until one is chosen); a
// press opens the month with arrows to the months before and after.
AppButton {
    id: field
    property date date
    property bool hasDate: false
    // The month the calendar opens at while no date is chosen (this month when not set).
    property var openAt: null
    property string placeholder: Strings.t("reports.chooseDate")
    signal picked(date chosen)

    variant: AppButton.Secondary
    iconName: "calendar"
    text: hasDate ? Qt.formatDate(date, "dd.MM.yyyy") : placeholder
    Layout.preferredWidth: 170
    onClicked: {
        const shown = hasDate ? date : openAt !== null ? openAt : new Date()
        grid.year = shown.getFullYear()
        grid.month = shown.getMonth()
        calendar.open()
    }

    Popup {
        id: calendar
        objectName: "datePicker"
        y: field.height + 4
        padding: 12
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            color: Theme.surfaceRaised
            radius: Theme.radiusSmall
            border.color: Theme.border
        }
        ColumnLayout {
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    variant: AppButton.Ghost
                    size: AppButton.IconOnly
                    iconName: "chevron-left"
                    tooltip: Strings.t("reports.earlier")
                    onClicked: {
                        const previous = new Date(grid.year, grid.month - 1, 1)
                        grid.year = previous.getFullYear()
                        grid.month = previous.getMonth()
                    }
                }
                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Strings.list("reports.months")[grid.month] + " " + grid.year
                    font.weight: Font.DemiBold
                }
                AppButton {
                    variant: AppButton.Ghost
                    size: AppButton.IconOnly
                    iconName: "chevron-right"
                    tooltip: Strings.t("reports.later")
                    onClicked: {
                        const next = new Date(grid.year, grid.month + 1, 1)
                        grid.year = next.getFullYear()
                        grid.month = next.getMonth()
                    }
                }
            }
            DayOfWeekRow {
                Layout.preferredWidth: grid.width
                delegate: AppText {
                    required property string shortName
                    text: shortName
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: AppText.Caption
                }
            }
            // The month's six weeks from the locale's first day of the week, as the row of day
            // names above counts them.
            Grid {
                id: grid
                objectName: "monthGrid"
                property int year: 2000
                property int month: 0
                // How many days of the month before fill the first week.
                readonly property int lead:
                    (new Date(grid.year, grid.month, 1).getDay() - Qt.locale().firstDayOfWeek + 7) % 7
                columns: 7
                columnSpacing: 2
                rowSpacing: 2
                // The same 42 cells for every month: only their dates change.
                Repeater {
                    model: 42
                    delegate: Rectangle {
                        id: day
                        required property int index
                        readonly property date modelData: new Date(grid.year, grid.month, 1 - grid.lead + index)
                        readonly property bool chosen: field.hasDate
                                                       && modelData.getFullYear() === field.date.getFullYear()
                                                       && modelData.getMonth() === field.date.getMonth()
                                                       && modelData.getDate() === field.date.getDate()
                        implicitWidth: 34
                        implicitHeight: 30
                        radius: 6
                        color: chosen ? Theme.accent : dayHover.hovered ? Theme.surface : Theme.transparent
                        opacity: modelData.getMonth() === grid.month ? 1 : 0.35
                        Accessible.role: Accessible.Button
                        Accessible.name: Qt.formatDate(modelData, "dd.MM.yyyy")
                        Accessible.onPressAction: field.choose(modelData)
                        activeFocusOnTab: true
                        Keys.onReturnPressed: field.choose(modelData)
                        Keys.onEnterPressed: field.choose(modelData)
                        Keys.onSpacePressed: field.choose(modelData)
                        FocusRing {
                            shown: day.activeFocus
                            cornerRadius: day.radius
                        }
                        HoverHandler { id: dayHover }
                        TapHandler { onTapped: field.choose(day.modelData) }
                        AppText {
                            anchors.centerIn: parent
                            text: day.modelData.getDate()
                            color: day.chosen ? Theme.textOnAccent : Theme.text
                        }
                    }
                }
            }
        }
    }

    function choose(chosen) {
        calendar.close()
        picked(chosen)
    }
}
