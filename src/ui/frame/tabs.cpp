#include "ui/frame/tabs.h"

#include "ui/text/stringlookup.h"

namespace tablemark {

const std::vector<TabRow>& tabTable() {
    static const std::vector<TabRow> rows = {
        {Tab::Timer, "timer", textKey("nav.timer"), "clock", "qrc:/Tablemark/floor/TimerScreen.qml",
         false},
        {Tab::Blinds, "blinds", textKey("nav.blinds"), "stack-2",
         "qrc:/Tablemark/setup/BlindsScreen.qml", false},
        {Tab::Players, "players", textKey("nav.players"), "users",
         "qrc:/Tablemark/players/PlayersPage.qml", false},
        {Tab::Seating, "seating", textKey("nav.seating"), "armchair",
         "qrc:/Tablemark/seating/SeatingScreen.qml", false},
        {Tab::Prizes, "prizes", textKey("nav.prizes"), "trophy",
         "qrc:/Tablemark/prizes/PrizesPage.qml", true},
        {Tab::Journal, "journal", textKey("nav.journal"), "list-details",
         "qrc:/Tablemark/journal/JournalScreen.qml", false},
        {Tab::History, "history", textKey("nav.history"), "history",
         "qrc:/Tablemark/history/HistoryScreen.qml", true},
        {Tab::Database, "database", textKey("nav.database"), "database",
         "qrc:/Tablemark/database/DatabaseScreen.qml", false},
        {Tab::Staff, "staff", textKey("nav.staff"), "users-group",
         "qrc:/Tablemark/staff/StaffScreen.qml", false},
        {Tab::Reports, "reports", textKey("nav.reports"), "file-text",
         "qrc:/Tablemark/reports/ReportsScreen.qml", false},
        {Tab::Settings, "settings", textKey("nav.settings"), "settings",
         "qrc:/Tablemark/settings/SettingsScreen.qml", false},
    };
    return rows;
}

const TabRow& tabRow(Tab tab) {
    for (const TabRow& row : tabTable()) {
        if (row.tab == tab) {
            return row;
        }
    }
    return tabTable().front();
}

}  // namespace tablemark
