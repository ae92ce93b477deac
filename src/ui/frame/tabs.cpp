/*
 * Holds the table that drives the main window's tabs, with one row per tab, and the lookup into
 * it. FrameModel walks the whole table to list the tabs on offer, and uses tabRow to find a single
 * tab's screen, title and mode.
 */
#include "ui/frame/tabs.h"

#include "ui/text/stringlookup.h"

namespace tablemark {

// Row order is what the sidebar gets, since FrameModel::tabs filters the rows without sorting
// them. The vector is built on the first call and lives until the program ends, so references to
// its rows stay valid.
const std::vector<TabRow>& tabTable() {
    static const std::vector<TabRow> rows = {
        {Tab::Timer, "timer", textKey("nav.timer"), "clock", "qrc:/Tablemark/floor/TimerScreen.qml",
         ShownIn::Both},
        {Tab::Blinds, "blinds", textKey("nav.blinds"), "stack-2",
         "qrc:/Tablemark/setup/BlindsScreen.qml", ShownIn::Both},
        {Tab::Players, "players", textKey("nav.players"), "users",
         "qrc:/Tablemark/players/PlayersPage.qml", ShownIn::Tournament},
        {Tab::Cash, "cash", textKey("nav.cash"), "coin", "qrc:/Tablemark/cash/CashScreen.qml",
         ShownIn::Cash},
        {Tab::Seating, "seating", textKey("nav.seating"), "armchair",
         "qrc:/Tablemark/seating/SeatingScreen.qml", ShownIn::Tournament},
        {Tab::Prizes, "prizes", textKey("nav.prizes"), "trophy",
         "qrc:/Tablemark/prizes/PrizesPage.qml", ShownIn::Tournament},
        {Tab::Journal, "journal", textKey("nav.journal"), "list-details",
         "qrc:/Tablemark/journal/JournalScreen.qml", ShownIn::Both},
        {Tab::History, "history", textKey("nav.history"), "history",
         "qrc:/Tablemark/history/HistoryScreen.qml", ShownIn::Both},
        {Tab::Database, "database", textKey("nav.database"), "database",
         "qrc:/Tablemark/database/DatabaseScreen.qml", ShownIn::Both},
        {Tab::Staff, "staff", textKey("nav.staff"), "users-group",
         "qrc:/Tablemark/staff/StaffScreen.qml", ShownIn::Both},
        {Tab::Reports, "reports", textKey("nav.reports"), "file-text",
         "qrc:/Tablemark/reports/ReportsScreen.qml", ShownIn::Both},
        {Tab::Settings, "settings", textKey("nav.settings"), "settings",
         "qrc:/Tablemark/settings/SettingsScreen.qml", ShownIn::Both},
    };
    return rows;
}

const TabRow& tabRow(Tab tab) {
    for (const TabRow& row : tabTable()) {
        if (row.tab == tab) {
            return row;
        }
    }
    // Reached only by a value that has no row, such as a tab added to the enum but not to the
    // table. It gets the first row, Timer, so callers always have a row to read.
    return tabTable().front();
}

}  // namespace tablemark
