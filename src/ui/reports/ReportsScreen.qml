pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The reports tab: a period (week, month, two dates or all time) and its games, players, money,
// staff and rating, with the profit over time and the players per game as charts.
FocusScope {
    id: page
    objectName: "reportsScreen"
    focus: true
    readonly property ReportsScreenModel report: Backends.reportsScreen(page)
    readonly property SeasonsModel seasons: Backends.seasons(page)

    // A big figure over its caption.
    component Tile: Rectangle {
        id: tile
        property string value
        property string caption
        property color tone: Theme.text
        Layout.fillWidth: true
        implicitHeight: 92
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.border
        Accessible.role: Accessible.StaticText
        Accessible.name: caption + ": " + value
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 4
            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: tile.value
                color: tile.tone
                font.family: Theme.clockFont
                font.pixelSize: 28
                font.weight: Font.Bold
            }
            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: tile.caption
                textStyle: AppText.SmallCaps
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "reportsScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width - 12
            spacing: 14

            Card {
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 2 * padding
                padding: 18
                ColumnLayout {
                    id: headerColumn
                    width: parent.width
                    spacing: 14
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Icon {
                            name: "file-text"
                            color: Theme.accent
                            size: 26
                        }
                        AppText {
                            objectName: "reportsTitle"
                            text: Strings.t("nav.reports")
                            textStyle: AppText.Heading
                        }
                        Item { Layout.fillWidth: true }
                        Badge {
                            objectName: "reportGames"
                            text: Strings.count("counts.games", page.report.gameCount)
                        }
                    }
                    RowLayout {
                        spacing: 8
                        Repeater {
                            model: [
                                { kind: ReportsScreenModel.Week, name: "week", key: "reports.week" },
                                { kind: ReportsScreenModel.Month, name: "month", key: "reports.month" },
                                { kind: ReportsScreenModel.Custom, name: "custom", key: "reports.period" },
                                { kind: ReportsScreenModel.AllTime, name: "all", key: "reports.allTime" }
                            ]
                            delegate: AppButton {
                                required property var modelData
                                objectName: "period_" + modelData.name
                                variant: page.report.kind === modelData.kind ? AppButton.Primary
                                                                             : AppButton.Secondary
                                text: Strings.t(modelData.key)
                                Accessible.checkable: true
                                Accessible.checked: page.report.kind === modelData.kind
                                onClicked: page.report.kind = modelData.kind
                            }
                        }
                    }
                    RowLayout {
                        spacing: 10
                        AppButton {
                            objectName: "periodBack"
                            visible: page.report.kind === ReportsScreenModel.Week || page.report.kind === ReportsScreenModel.Month
                            variant: AppButton.Ghost
                            size: AppButton.IconOnly
                            iconName: "chevron-left"
                            tooltip: Strings.t("reports.earlier")
                            onClicked: page.report.back()
                        }
                        DateField {
                            objectName: "customStart"
                            visible: page.report.kind === ReportsScreenModel.Custom
                            hasDate: page.report.customStartText.length > 0
                            date: new Date(page.report.customStartMs)
                            onPicked: (chosen) => page.report.setCustomStart(chosen)
                        }
                        AppText {
                            visible: page.report.kind === ReportsScreenModel.Custom
                            text: "—"
                        }
                        DateField {
                            objectName: "customEnd"
                            visible: page.report.kind === ReportsScreenModel.Custom
                            hasDate: page.report.customEndText.length > 0
                            date: new Date(page.report.customEndMs)
                            openAt: page.report.customStartText.length > 0
                                    ? new Date(page.report.customStartMs) : null
                            onPicked: (chosen) => page.report.setCustomEnd(chosen)
                        }
                        AppText {
                            objectName: "periodLabel"
                            visible: page.report.kind !== ReportsScreenModel.Custom
                            text: page.report.label
                            textStyle: AppText.Title
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        AppButton {
                            objectName: "periodForward"
                            visible: page.report.kind === ReportsScreenModel.Week || page.report.kind === ReportsScreenModel.Month
                            enabled: page.report.canGoForward
                            variant: AppButton.Ghost
                            size: AppButton.IconOnly
                            iconName: "chevron-right"
                            tooltip: Strings.t("reports.later")
                            onClicked: page.report.forward()
                        }
                    }
                }
            }

            AppText {
                objectName: "reportEmpty"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 40
                visible: page.report.gameCount === 0
                text: Strings.t("reports.noGames")
                textStyle: AppText.Title
                color: Theme.textMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: page.report.gameCount > 0
                spacing: 14

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Tile { value: page.report.gameCount; caption: Strings.t("reports.games") }
                    Tile { value: page.report.playersText; caption: Strings.t("reports.playersMetric") }
                    Tile {
                        objectName: "profitTile"
                        value: page.report.profitText
                        caption: Strings.t("reports.profit")
                        tone: page.report.profitable ? Theme.green : Theme.red
                    }
                    Tile { value: page.report.clubFeeText; caption: Strings.t("reports.clubFee"); tone: Theme.accent }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14
                    Card {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 260
                        padding: 18
                        BarChart {
                            objectName: "profitChart"
                            anchors.fill: parent
                            title: Strings.t("reports.profitByPeriod")
                            bars: page.report.profitBars
                        }
                    }
                    Card {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 260
                        padding: 18
                        BarChart {
                            objectName: "playersChart"
                            anchors.fill: parent
                            title: Strings.t("reports.playersPerGame")
                            bars: page.report.playerBars
                            tone: Theme.blue
                        }
                    }
                }

                Card {
                    objectName: "financeCard"
                    Layout.fillWidth: true
                    implicitHeight: financeColumn.implicitHeight + 2 * padding
                    ColumnLayout {
                        id: financeColumn
                        width: parent.width
                        spacing: 6
                        CardHeader {
                            Layout.fillWidth: true
                            title: Strings.t("reports.finances")
                        }
                        Repeater {
                            model: page.report.financeLines
                            delegate: MoneyLineRow {}
                        }
                    }
                }

                Card {
                    objectName: "staffCard"
                    Layout.fillWidth: true
                    visible: page.report.staffSummary.length > 0
                    implicitHeight: staffColumn.implicitHeight + 2 * padding
                    ColumnLayout {
                        id: staffColumn
                        width: parent.width
                        spacing: 6
                        CardHeader {
                            Layout.fillWidth: true
                            title: Strings.t("reports.staff")
                            AppText {
                                text: page.report.staffSummary
                                textStyle: AppText.Caption
                            }
                        }
                        Repeater {
                            model: page.report.staffLines
                            delegate: RowLayout {
                                id: staffLine
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 10
                                AppText {
                                    text: staffLine.modelData.name
                                    font.weight: Font.DemiBold
                                }
                                Badge {
                                    text: staffLine.modelData.roleLabel
                                    tone: Theme.roleColor(staffLine.modelData.roleKey)
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    text: staffLine.modelData.text
                                    textStyle: AppText.Caption
                                }
                                AppText {
                                    text: staffLine.modelData.payText
                                    font.family: Theme.clockFont
                                }
                            }
                        }
                        AppText {
                            Layout.alignment: Qt.AlignRight
                            text: page.report.staffTotalText
                            font.weight: Font.Bold
                        }
                    }
                }

                RatingCard {
                    objectName: "periodRating"
                    Layout.fillWidth: true
                    visible: page.report.ratingLines.length > 0
                    title: page.report.ratingTitle
                    rows: page.report.ratingLines
                    viewport: scroller
                }
                RatingCard {
                    objectName: "overallRating"
                    Layout.fillWidth: true
                    visible: page.report.overallLines.length > 0
                    title: Strings.t("reports.overallRating")
                    rows: page.report.overallLines
                    viewport: scroller
                }

                Card {
                    objectName: "gamesCard"
                    Layout.fillWidth: true
                    implicitHeight: gamesColumn.implicitHeight + 2 * padding
                    ColumnLayout {
                        id: gamesColumn
                        width: parent.width
                        spacing: 8
                        CardHeader {
                            Layout.fillWidth: true
                            title: Strings.t("reports.games")
                        }
                        Repeater {
                            model: page.report.games
                            delegate: RowLayout {
                                id: gameLine
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 18
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    AppText {
                                        Layout.fillWidth: true
                                        text: gameLine.modelData.name
                                        elide: Text.ElideRight
                                        font.weight: Font.DemiBold
                                    }
                                    AppText {
                                        text: gameLine.modelData.subText
                                        textStyle: AppText.Caption
                                    }
                                }
                                Repeater {
                                    model: [
                                        { caption: Strings.t("reports.pool"), value: gameLine.modelData.poolText, tone: Theme.text },
                                        { caption: Strings.t("reports.fee"), value: gameLine.modelData.feeText, tone: Theme.accent },
                                        { caption: Strings.t("reports.staff"), value: gameLine.modelData.staffText, tone: Theme.red },
                                        { caption: Strings.t("reports.sales"), value: gameLine.modelData.salesText, tone: Theme.pink }
                                    ]
                                    delegate: ColumnLayout {
                                        id: figure
                                        required property var modelData
                                        visible: modelData.value.length > 0
                                        spacing: 0
                                        AppText {
                                            Layout.alignment: Qt.AlignRight
                                            text: figure.modelData.caption
                                            textStyle: AppText.Caption
                                        }
                                        AppText {
                                            Layout.alignment: Qt.AlignRight
                                            text: figure.modelData.value
                                            color: figure.modelData.tone
                                            font.family: Theme.clockFont
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // The league season's standings, whatever the period shows.
            StandingsCard {
                Layout.fillWidth: true
                visible: page.seasons.seasons.length > 0
                seasons: page.seasons
                viewport: scroller
            }
        }
    }
}
