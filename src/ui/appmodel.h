#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include "engine/playerslistmodel.h"
#include "engine/stringtable.h"
#include "ui/cashtimermodel.h"
#include "ui/framemodel.h"
#include "ui/icmmodel.h"
#include "ui/timermodel.h"

class QQmlEngine;
class QJSEngine;

namespace tablemark {

// Everything the main window's views read, in one place: the frame, the two timer screens, the
// ICM calculator and the string tables. Built by the composition root.
class AppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(tablemark::FrameModel* frame READ frame CONSTANT)
    Q_PROPERTY(tablemark::TimerModel* timer READ timer CONSTANT)
    Q_PROPERTY(tablemark::CashTimerModel* cash READ cash CONSTANT)
    Q_PROPERTY(tablemark::IcmModel* icm READ icm CONSTANT)
    Q_PROPERTY(tablemark::Strings* strings READ strings CONSTANT)
    Q_PROPERTY(tablemark::PlayersListModel* players READ players CONSTANT)
public:
    AppModel(FrameModel& frame, TimerModel& timer, CashTimerModel& cash, IcmModel& icm,
             Strings& strings, PlayersListModel& players, QObject* parent = nullptr)
        : QObject(parent),
          m_frame(frame),
          m_timer(timer),
          m_cash(cash),
          m_icm(icm),
          m_strings(strings),
          m_players(players) {}

    FrameModel* frame() const { return &m_frame; }
    TimerModel* timer() const { return &m_timer; }
    CashTimerModel* cash() const { return &m_cash; }
    IcmModel* icm() const { return &m_icm; }
    Strings* strings() const { return &m_strings; }
    PlayersListModel* players() const { return &m_players; }

    // The one instance QML's `App` refers to; set before any view loads.
    static void setInstance(AppModel* app);
    static AppModel* instance();

private:
    FrameModel& m_frame;
    TimerModel& m_timer;
    CashTimerModel& m_cash;
    IcmModel& m_icm;
    Strings& m_strings;
    PlayersListModel& m_players;
};

// QML's `App` singleton: hands out the application's one AppModel (a default-constructed
// singleton would be a second, empty instance).
struct AppForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::AppModel)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
public:
    static AppModel* create(QQmlEngine*, QJSEngine* engine);
};

// The players list as QML sees it (through `App.players`).
struct PlayersListModelForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::PlayersListModel)
    QML_ANONYMOUS
};

// The string lookup as QML sees it (through `App.strings`).
struct StringsForeign {
    Q_GADGET
    QML_FOREIGN(tablemark::Strings)
    QML_ANONYMOUS
};

}  // namespace tablemark
