/*
 * Builds, on request from QML, the form, list, detail, print or panel object that a view needs,
 * wiring it to the stores and services held in one UiContext. Except for the projector view, a
 * call first passes through furnished(), which tests the context and logs a miss, then reaches a
 * constructor that takes its dependencies from the context and the caller's owner last. Nothing is
 * cached: two calls give two separate objects, even for the same owner. Only the command palette
 * needs work after construction, since its window commands are put together here.
 */
#include "ui/backends.h"

#include <QDebug>
#include <QQmlEngine>

#include "ui/cash/cashfloormodel.h"
#include "ui/components/savefileform.h"
#include "ui/database/databasescreenmodel.h"
#include "ui/database/dbplayerdetail.h"
#include "ui/floor/handforhandpanel.h"
#include "ui/floor/icmcalculator.h"
#include "ui/frame/framemodel.h"
#include "ui/history/cashnightdetail.h"
#include "ui/history/finishform.h"
#include "ui/history/historyscreenmodel.h"
#include "ui/history/sessiondetail.h"
#include "ui/history/sessionprint.h"
#include "ui/league/seasonsmodel.h"
#include "ui/league/standingsprint.h"
#include "ui/palette/commandpalette.h"
#include "ui/prizes/dealmaker.h"
#include "ui/projector/projectorview.h"
#include "ui/reports/reportsscreenmodel.h"
#include "ui/seating/seatingprint.h"
#include "ui/seating/seatingscreenmodel.h"
#include "ui/settings/datapanel.h"
#include "ui/settings/preferencesform.h"
#include "ui/settings/remotespanel.h"
#include "ui/setup/backgroundpicker.h"
#include "ui/setup/rebuytypesmodel.h"
#include "ui/setup/settingsformmodel.h"
#include "ui/setup/structureeditor.h"
#include "ui/setup/templatelibrary.h"
#include "ui/staff/endshiftform.h"
#include "ui/staff/staffform.h"
#include "ui/staff/staffmemberdetail.h"
#include "ui/staff/staffscreenmodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

// The context is looked up once, when the engine first needs the singleton, and copied into the
// object. The engine therefore has to be furnished before its QML touches Backends; entries set
// later are not seen here.
Backends* Backends::create(QQmlEngine* engine, QJSEngine*) {
    // Owned by the engine, which asked for it.
    return new Backends(UiContext::of(engine));
}

// The bridge stands for the whole context: when it is set, the factories dereference their other
// stores without a test of their own. Whoever fills a UiContext must therefore set the bridge
// together with everything they dereference. `what` goes into the log line alone, as in "[ui] no
// save dialog in a view the application did not furnish".
bool Backends::furnished(const char* what) const {
    if (m_ui.bridge == nullptr) {
        qWarning().noquote() << "[ui] no" << what << "in a view the application did not furnish";
        return false;
    }
    return true;
}

// The pattern of most factories below: the conditional evaluates its `new` branch only after the
// test has passed, so no store is dereferenced on an unfurnished engine. The view gets null
// instead and has to cope with it.
SaveFileForm* Backends::saveFileForm(QObject* owner) const {
    return furnished("save dialog") ? new SaveFileForm(*m_ui.settingsStore, owner) : nullptr;
}

IcmCalculator* Backends::icmCalculator(QObject* owner) const {
    return furnished("ICM calculator")
               ? new IcmCalculator(*m_ui.playersStore, *m_ui.tournamentStore, owner)
               : nullptr;
}

DealMaker* Backends::dealMaker(QObject* owner) const {
    return furnished("deal maker") ? new DealMaker(*m_ui.playersStore, *m_ui.tournamentStore,
                                                   *m_ui.floor, *m_ui.strings, owner)
                                   : nullptr;
}

// Passes the bridge on untested, so ProjectorView has to accept a null one. A furnished() test
// here would return null to exactly the tool that needs this view.
ProjectorView* Backends::projectorView(QObject* owner) const {
    // Without the application the view is drawn from the snapshots it is given.
    return new ProjectorView(m_ui.bridge, owner);
}

SeatingScreenModel* Backends::seatingScreen(QObject* owner) const {
    return furnished("seating screen")
               ? new SeatingScreenModel(*m_ui.floor, *m_ui.tournamentStore, *m_ui.playersStore,
                                        *m_ui.strings, owner)
               : nullptr;
}

SeatingPrint* Backends::seatingPrint(QObject* owner) const {
    return furnished("seating print")
               ? new SeatingPrint(*m_ui.tournamentStore, *m_ui.playersStore, *m_ui.strings,
                                  *m_ui.time, *m_ui.userFiles, *m_ui.notices, owner)
               : nullptr;
}

// The braces group five dependencies into the model's first argument, matched by position, so a
// change there has to be followed here in the same order.
CashFloorModel* Backends::cashFloor(QObject* owner) const {
    return furnished("cash floor")
               ? new CashFloorModel({*m_ui.floor, *m_ui.cashStore, *m_ui.tournamentStore,
                                     *m_ui.database, *m_ui.cashEnder},
                                    *m_ui.strings, *m_ui.time, owner)
               : nullptr;
}

CashNightDetail* Backends::cashNightDetail(QObject* owner) const {
    return furnished("cash night detail")
               ? new CashNightDetail(*m_ui.history, *m_ui.strings, *m_ui.userFiles, *m_ui.notices,
                                     owner)
               : nullptr;
}

HandForHandPanel* Backends::handForHand(QObject* owner) const {
    return furnished("hand-for-hand")
               ? new HandForHandPanel(*m_ui.floor, *m_ui.tournamentStore, *m_ui.strings, owner)
               : nullptr;
}

// Hands the palette a function rather than a list: each call of it builds the commands afresh from
// the mode, language and room message of that moment. It may run long after this method has
// returned, and it captures plain pointers, so the frame and the strings have to outlive the
// palette.
CommandPalette* Backends::commandPalette(QObject* owner) const {
    if (!furnished("command palette")) {
        return nullptr;
    }
    // Made first because it becomes the owner of the preferences form below, which then lives as
    // long as the palette whose commands call it.
    auto* palette = new CommandPalette(*m_ui.floor, *m_ui.playersStore, *m_ui.strings, owner);
    // The window's own commands: the projector (switched by a settings form of the palette's
    // own) and the tabs of the current mode, with their sidebar shortcuts.
    PreferencesForm* projector = preferencesForm(palette);
    // Locals are captured instead of `this`, so the commands do not depend on this Backends
    // object.
    FrameModel* frame = m_ui.frame;
    const StringLookup* strings = m_ui.strings;
    palette->setWindowCommands([projector, frame, strings] {
        std::vector<WindowCommand> commands;
        commands.push_back({strings->t(QStringLiteral("palette.projector")),
                            QStringLiteral("Ctrl+P"), [projector] { projector->toggleProjector(); },
                            QString()});
        if (frame->offers(Tab::Prizes)) {  // a tournament, not a cash game
            // Choosing this only switches to the Timer tab; the command does not itself finish the
            // game. The word in the last field sets it apart from a plain switch of tab.
            commands.push_back({strings->t(QStringLiteral("palette.finish")), QString(),
                                [frame] { frame->setActiveTab(Tab::Timer); },
                                QStringLiteral("finish")});
        }
        // The floor's line on the projector: typed on the settings screen, cleared from here.
        commands.push_back({strings->t(QStringLiteral("palette.roomMessage")), QString(),
                            [frame] { frame->setActiveTab(Tab::Settings); },
                            QStringLiteral("roomMessage")});
        // Listed only while a message is set, so there is no clearing command with nothing to
        // clear.
        if (!projector->roomMessage().isEmpty()) {
            commands.push_back({strings->t(QStringLiteral("palette.clearRoomMessage")), QString(),
                                [projector] { projector->setRoomMessage(QString()); }, QString()});
        }
        const QString openTab = strings->t(QStringLiteral("palette.openTab"));
        // Counts the offered tabs, not the rows of the table, so the numbers have no gaps. If the
        // first row is offered, the second is not and the third is, the third gets Ctrl+2. This
        // has to agree with the sidebar's own numbering.
        int shown = 0;
        for (const TabRow& row : tabTable()) {
            if (!frame->offers(row.tab)) {
                continue;
            }
            ++shown;
            // Copied by value, because the command runs after the loop has ended, when `row` is
            // gone.
            const Tab tab = row.tab;
            // The ninth offered tab gets Ctrl+9; from the tenth on the shortcut is empty, but the
            // command is still listed.
            commands.push_back({openTab.arg(strings->t(QString::fromLatin1(row.titleKey))),
                                shown <= 9 ? QStringLiteral("Ctrl+%1").arg(shown) : QString(),
                                [frame, tab] { frame->setActiveTab(tab); }, QString()});
        }
        return commands;
    });
    return palette;
}

StructureEditor* Backends::structureEditor(QObject* owner) const {
    return furnished("structure editor")
               ? new StructureEditor(*m_ui.tournamentStore, *m_ui.timerStore, *m_ui.strings,
                                     *m_ui.ids, *m_ui.notices, owner)
               : nullptr;
}

TemplateLibrary* Backends::templateLibrary(QObject* owner) const {
    return furnished("template library")
               ? new TemplateLibrary(*m_ui.tournamentStore, *m_ui.strings, *m_ui.ids,
                                     *m_ui.userFiles, *m_ui.notices, *m_ui.floor, owner)
               : nullptr;
}

SettingsFormModel* Backends::settingsForm(QObject* owner) const {
    return furnished("settings form")
               ? new SettingsFormModel(*m_ui.tournamentStore, *m_ui.strings, owner)
               : nullptr;
}

RebuyTypesModel* Backends::rebuyTypes(QObject* owner) const {
    return furnished("rebuy types") ? new RebuyTypesModel(*m_ui.tournamentStore, *m_ui.strings,
                                                          *m_ui.ids, *m_ui.notices, owner)
                                    : nullptr;
}

BackgroundPicker* Backends::backgroundPicker(QObject* owner) const {
    return furnished("background picker")
               ? new BackgroundPicker(*m_ui.tournamentStore, *m_ui.bridge, *m_ui.userFiles,
                                      *m_ui.strings, owner)
               : nullptr;
}

RemotesPanel* Backends::remotesPanel(QObject* owner) const {
    return furnished("remotes panel") ? new RemotesPanel(*m_ui.settingsStore, *m_ui.pairing,
                                                         *m_ui.strings, *m_ui.time, owner)
                                      : nullptr;
}

// Also called by commandPalette with the palette as owner, so a change here reaches its projector
// and room message commands too. The sound player goes over as a pointer, unlike the other
// services, so a null one arrives at the form as it is.
PreferencesForm* Backends::preferencesForm(QObject* owner) const {
    return furnished("preferences form")
               ? new PreferencesForm(*m_ui.settingsStore, *m_ui.languageStore,
                                     *m_ui.tournamentStore, *m_ui.bridge, *m_ui.userFiles,
                                     m_ui.soundPlayer, *m_ui.notices, *m_ui.strings, owner)
               : nullptr;
}

// The first four stores form one braced argument, matched by position. The finisher is passed on
// as a pointer, so this method does not need it to be set.
DataPanel* Backends::dataPanel(QObject* owner) const {
    return furnished("data panel")
               ? new DataPanel({*m_ui.history, *m_ui.database, *m_ui.staff, *m_ui.tournamentStore},
                               m_ui.finisher, *m_ui.bridge, *m_ui.notices, *m_ui.strings, owner)
               : nullptr;
}

DatabaseScreenModel* Backends::databaseScreen(QObject* owner) const {
    return furnished("player database")
               ? new DatabaseScreenModel(*m_ui.database, *m_ui.strings, owner)
               : nullptr;
}

DbPlayerDetail* Backends::dbPlayerDetail(QObject* owner) const {
    return furnished("player detail")
               ? new DbPlayerDetail(*m_ui.database, *m_ui.strings, *m_ui.settingsStore, owner)
               : nullptr;
}

StaffScreenModel* Backends::staffScreen(QObject* owner) const {
    return furnished("staff list") ? new StaffScreenModel(*m_ui.staff, *m_ui.tournamentStore,
                                                          *m_ui.strings, *m_ui.time, owner)
                                   : nullptr;
}

StaffMemberDetail* Backends::staffMemberDetail(QObject* owner) const {
    return furnished("staff member detail")
               ? new StaffMemberDetail(*m_ui.staff, *m_ui.strings, *m_ui.settingsStore, *m_ui.time,
                                       owner)
               : nullptr;
}

StaffForm* Backends::staffForm(QObject* owner) const {
    return furnished("staff form") ? new StaffForm(*m_ui.staff, *m_ui.strings, owner) : nullptr;
}

EndShiftForm* Backends::endShiftForm(QObject* owner) const {
    return furnished("end of shift form") ? new EndShiftForm(*m_ui.staff, *m_ui.strings,
                                                             *m_ui.settingsStore, *m_ui.time, owner)
                                          : nullptr;
}

HistoryScreenModel* Backends::historyScreen(QObject* owner) const {
    return furnished("history list") ? new HistoryScreenModel(*m_ui.history, *m_ui.strings, owner)
                                     : nullptr;
}

SessionDetail* Backends::sessionDetail(QObject* owner) const {
    return furnished("game detail") ? new SessionDetail(*m_ui.history, *m_ui.strings,
                                                        *m_ui.userFiles, *m_ui.notices, owner)
                                    : nullptr;
}

SessionPrint* Backends::sessionPrint(QObject* owner) const {
    return furnished("game printing")
               ? new SessionPrint(*m_ui.history, *m_ui.strings, *m_ui.time, *m_ui.userFiles,
                                  *m_ui.notices, owner)
               : nullptr;
}

SeasonsModel* Backends::seasons(QObject* owner) const {
    return furnished("league seasons")
               ? new SeasonsModel(*m_ui.database, *m_ui.tournamentStore, *m_ui.strings,
                                  *m_ui.userFiles, *m_ui.notices, owner)
               : nullptr;
}

// Takes the same stores and services as seasons(), so the printed standings and the seasons on
// screen draw on the same data.
StandingsPrint* Backends::standingsPrint(QObject* owner) const {
    return furnished("season printing")
               ? new StandingsPrint(*m_ui.database, *m_ui.tournamentStore, *m_ui.strings,
                                    *m_ui.userFiles, *m_ui.notices, owner)
               : nullptr;
}

// Dereferences the finisher, which dataPanel only passes on: for this form a furnished context
// needs a finisher as well as a bridge.
FinishForm* Backends::finishForm(QObject* owner) const {
    return furnished("finish form")
               ? new FinishForm(*m_ui.playersStore, *m_ui.tournamentStore, *m_ui.timerStore,
                                *m_ui.staff, *m_ui.finisher, *m_ui.strings, *m_ui.time, owner)
               : nullptr;
}

ReportsScreenModel* Backends::reportsScreen(QObject* owner) const {
    return furnished("reports") ? new ReportsScreenModel(*m_ui.history, *m_ui.staff, *m_ui.database,
                                                         *m_ui.strings, *m_ui.time, owner)
                                : nullptr;
}

}  // namespace tablemark
