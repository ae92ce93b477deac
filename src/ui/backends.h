/*
 * Declares the QML singleton through which views obtain their C++ helper objects. A view calls an
 * invokable factory with an owner; the const method reads the context copied at construction and
 * returns a new object or null. The object types are only forward declared, so including this
 * header does not pull in every screen's header, while the generated meta-object code gets the
 * full definitions separately. A new factory therefore takes matching edits in several places: the
 * moc include, the forward declaration, the invokable declaration, and the definition with its own
 * include.
 */
#pragma once

#include <QtQml/qqml.h>
#include <QObject>

#include "ui/uicontext.h"

// The generated meta-object code needs the complete types behind the returned pointers to treat
// them as QObject pointers, and this header has only forward declarations. The macro adds each
// include to the moc output alone.
Q_MOC_INCLUDE("ui/cash/cashfloormodel.h")
Q_MOC_INCLUDE("ui/components/savefileform.h")
Q_MOC_INCLUDE("ui/database/databasescreenmodel.h")
Q_MOC_INCLUDE("ui/database/dbplayerdetail.h")
Q_MOC_INCLUDE("ui/floor/handforhandpanel.h")
Q_MOC_INCLUDE("ui/floor/icmcalculator.h")
Q_MOC_INCLUDE("ui/prizes/dealmaker.h")
Q_MOC_INCLUDE("ui/history/cashnightdetail.h")
Q_MOC_INCLUDE("ui/history/finishform.h")
Q_MOC_INCLUDE("ui/history/historyscreenmodel.h")
Q_MOC_INCLUDE("ui/history/sessiondetail.h")
Q_MOC_INCLUDE("ui/history/sessionprint.h")
Q_MOC_INCLUDE("ui/league/seasonsmodel.h")
Q_MOC_INCLUDE("ui/league/standingsprint.h")
Q_MOC_INCLUDE("ui/palette/commandpalette.h")
Q_MOC_INCLUDE("ui/projector/projectorview.h")
Q_MOC_INCLUDE("ui/reports/reportsscreenmodel.h")
Q_MOC_INCLUDE("ui/seating/seatingprint.h")
Q_MOC_INCLUDE("ui/seating/seatingscreenmodel.h")
Q_MOC_INCLUDE("ui/settings/datapanel.h")
Q_MOC_INCLUDE("ui/settings/preferencesform.h")
Q_MOC_INCLUDE("ui/settings/remotespanel.h")
Q_MOC_INCLUDE("ui/setup/backgroundpicker.h")
Q_MOC_INCLUDE("ui/setup/rebuytypesmodel.h")
Q_MOC_INCLUDE("ui/setup/settingsformmodel.h")
Q_MOC_INCLUDE("ui/setup/structureeditor.h")
Q_MOC_INCLUDE("ui/setup/templatelibrary.h")
Q_MOC_INCLUDE("ui/staff/endshiftform.h")
Q_MOC_INCLUDE("ui/staff/staffform.h")
Q_MOC_INCLUDE("ui/staff/staffmemberdetail.h")
Q_MOC_INCLUDE("ui/staff/staffscreenmodel.h")

namespace tablemark {

// Enough for the pointer return types below; code that uses a member of a returned object includes
// that class's own header.
class BackgroundPicker;
class CashFloorModel;
class CashNightDetail;
class CommandPalette;
class DataPanel;
class DatabaseScreenModel;
class DbPlayerDetail;
class EndShiftForm;
class FinishForm;
class HandForHandPanel;
class HistoryScreenModel;
class IcmCalculator;
class DealMaker;
class PreferencesForm;
class ProjectorView;
class RebuyTypesModel;
class RemotesPanel;
class ReportsScreenModel;
class SeatingPrint;
class SeatingScreenModel;
class SaveFileForm;
class SessionDetail;
class SessionPrint;
class SeasonsModel;
class StandingsPrint;
class SettingsFormModel;
class StaffForm;
class StaffMemberDetail;
class StaffScreenModel;
class StructureEditor;
class TemplateLibrary;

// Makes the forms and screen models a view creates for itself, from the stores of the engine
// the view runs in: `readonly property FinishForm form: Backends.finishForm(dialog)`. Each is
// a child of `owner` and goes with it. An engine the application has not furnished (a tool
// drawing the projector alone) gets a projector view drawn from what it is given, and nothing
// else.
class Backends : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Takes the context by reference but keeps a copy. There is no default constructor, so QML
    // cannot make this singleton without create().
    explicit Backends(const UiContext& context) : m_ui(context) {}
    // Called by QML when it first needs the singleton, with the engine whose context is to be
    // used. Two engines get two Backends, each with its own copy.
    static Backends* create(QQmlEngine* engine, QJSEngine*);

    // Null when the engine is not furnished. The return types carry their namespace because moc
    // records them as spelled, and QML has to match that name to a registered type.
    Q_INVOKABLE tablemark::SaveFileForm* saveFileForm(QObject* owner) const;
    Q_INVOKABLE tablemark::IcmCalculator* icmCalculator(QObject* owner) const;
    Q_INVOKABLE tablemark::DealMaker* dealMaker(QObject* owner) const;
    // The one factory that returns an object on an unfurnished engine as well.
    Q_INVOKABLE tablemark::ProjectorView* projectorView(QObject* owner) const;
    Q_INVOKABLE tablemark::CommandPalette* commandPalette(QObject* owner) const;
    Q_INVOKABLE tablemark::SeatingScreenModel* seatingScreen(QObject* owner) const;
    Q_INVOKABLE tablemark::SeatingPrint* seatingPrint(QObject* owner) const;
    Q_INVOKABLE tablemark::CashFloorModel* cashFloor(QObject* owner) const;
    Q_INVOKABLE tablemark::CashNightDetail* cashNightDetail(QObject* owner) const;
    Q_INVOKABLE tablemark::HandForHandPanel* handForHand(QObject* owner) const;
    // Setup.
    Q_INVOKABLE tablemark::StructureEditor* structureEditor(QObject* owner) const;
    Q_INVOKABLE tablemark::TemplateLibrary* templateLibrary(QObject* owner) const;
    Q_INVOKABLE tablemark::SettingsFormModel* settingsForm(QObject* owner) const;
    Q_INVOKABLE tablemark::RebuyTypesModel* rebuyTypes(QObject* owner) const;
    Q_INVOKABLE tablemark::BackgroundPicker* backgroundPicker(QObject* owner) const;
    // Settings.
    Q_INVOKABLE tablemark::PreferencesForm* preferencesForm(QObject* owner) const;
    Q_INVOKABLE tablemark::DataPanel* dataPanel(QObject* owner) const;
    Q_INVOKABLE tablemark::RemotesPanel* remotesPanel(QObject* owner) const;
    // The club's records.
    Q_INVOKABLE tablemark::DatabaseScreenModel* databaseScreen(QObject* owner) const;
    Q_INVOKABLE tablemark::DbPlayerDetail* dbPlayerDetail(QObject* owner) const;
    Q_INVOKABLE tablemark::StaffScreenModel* staffScreen(QObject* owner) const;
    Q_INVOKABLE tablemark::StaffMemberDetail* staffMemberDetail(QObject* owner) const;
    Q_INVOKABLE tablemark::StaffForm* staffForm(QObject* owner) const;
    Q_INVOKABLE tablemark::EndShiftForm* endShiftForm(QObject* owner) const;
    Q_INVOKABLE tablemark::HistoryScreenModel* historyScreen(QObject* owner) const;
    Q_INVOKABLE tablemark::SessionDetail* sessionDetail(QObject* owner) const;
    Q_INVOKABLE tablemark::SessionPrint* sessionPrint(QObject* owner) const;
    Q_INVOKABLE tablemark::SeasonsModel* seasons(QObject* owner) const;
    Q_INVOKABLE tablemark::StandingsPrint* standingsPrint(QObject* owner) const;
    Q_INVOKABLE tablemark::FinishForm* finishForm(QObject* owner) const;
    Q_INVOKABLE tablemark::ReportsScreenModel* reportsScreen(QObject* owner) const;

private:
    // Whether the engine was furnished; says so in the log when it was not.
    bool furnished(const char* what) const;

    // Const, so the bridge tested by furnished() cannot be replaced between two calls. The stores
    // it points to must stay alive as long as the objects made from them.
    const UiContext m_ui;
};

}  // namespace tablemark
