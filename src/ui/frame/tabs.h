#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <vector>

namespace tablemark::tabs {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tabs)

// The tabs of the main window, in sidebar order.
enum class Tab {
    Timer,
    Blinds,
    Players,
    Cash,
    Seating,
    Prizes,
    Journal,
    History,
    Database,
    Staff,
    Reports,
    Settings
};
Q_ENUM_NS(Tab)

}  // namespace tablemark::tabs

namespace tablemark {

using tabs::Tab;

// The game mode a tab is shown in.
enum class ShownIn { Both, Tournament, Cash };

// One tab: what the sidebar shows, which screen the screen host loads, and which mode shows it.
// Adding a tab is one row here plus the screen's own files.
struct TabRow {
    Tab tab;
    const char* name;      // for object names and logs
    const char* titleKey;  // in the string tables
    const char* icon;      // in the icon set
    const char* screen;    // the screen's QML file
    ShownIn shownIn;
};

const std::vector<TabRow>& tabTable();
const TabRow& tabRow(Tab tab);

}  // namespace tablemark
