pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tablemark

// The history tab: every finished tournament and ended cash night, newest first, and one of them in detail. Which one
// is open is not kept when the tab is left.
FocusScope {
    id: page
    objectName: "historyScreen"
    focus: true
    property string detailId: ""
    // The open detail is a cash night's.
    property bool detailCash: false
    readonly property HistoryScreenModel list: Backends.historyScreen(page)

    ColumnLayout {
        anchors.fill: parent
        spacing: 14
        visible: page.detailId.length === 0

        Card {
            Layout.fillWidth: true
            implicitHeight: 84
            padding: 18
            RowLayout {
                anchors.fill: parent
                spacing: 14
                Icon {
                    name: "history"
                    color: Theme.accent
                    size: 26
                }
                ColumnLayout {
                    spacing: 0
                    AppText {
                        text: Strings.t("history.titleSmall")
                        textStyle: AppText.SmallCaps
                    }
                    AppText {
                        text: Strings.t("history.title")
                        textStyle: AppText.Heading
                    }
                }
                Item { Layout.fillWidth: true }
                Badge {
                    objectName: "historyTotal"
                    text: Strings.t("history.total") + ": " + page.list.count
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                spacing: 8
                visible: page.list.count === 0
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "clock"
                    color: Theme.textFaint
                    size: 48
                }
                AppText {
                    objectName: "historyEmpty"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.t("history.noSessions")
                    textStyle: AppText.Title
                    color: Theme.textMuted
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ListView {
                id: sessions
                objectName: "historyList"
                anchors.fill: parent
                clip: true
                spacing: 10
                model: page.list
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: SessionCard {
                    required property string sessionId
                    width: sessions.width - 12
                    onOpened: {
                        page.detailCash = cash
                        page.detailId = sessionId
                    }
                }
            }
        }
    }

    // Only an open detail exists; it saves its notes as it goes.
    Loader {
        id: detailLoader
        anchors.fill: parent
        source: page.detailId.length === 0 ? ""
              : page.detailCash ? "CashNightDetailView.qml" : "SessionDetailView.qml"
        onLoaded: {
            if (page.detailCash) {
                const night = item as CashNightDetailView
                night.sessionId = page.detailId
                night.back.connect(() => page.detailId = "")
            } else {
                const view = item as SessionDetailView
                view.sessionId = page.detailId
                view.back.connect(() => page.detailId = "")
            }
        }
    }
}
