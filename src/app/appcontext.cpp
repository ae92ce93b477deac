#include "app/appcontext.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/cashclock.h"
#include "engine/clockcontroller.h"
#include "engine/clockdriver.h"
#include "engine/idgenerator.h"
#include "engine/jsonread.h"
#include "engine/languagestore.h"
#include "engine/playersstore.h"
#include "engine/settingsstore.h"
#include "engine/sqlitestorage.h"
#include "engine/timerstore.h"
#include "engine/tournamentstore.h"
#include "host/commandregistry.h"
#include "host/eventbus.h"
#include "host/hostbridge.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "host/windowmanager.h"
#include "ui/appmodel.h"

namespace tablemark {

// Members are declared in the order they are built; they are torn down in reverse.
struct AppContext::Parts {
    Parts(const QString& dataDir, std::unique_ptr<TimeSource> clockSource)
        : storageWorker(std::make_shared<StorageCommands>(dataDir, &StorageCommands::openWithDesktop)),
          windows(engine),
          registry(storageWorker, &windows),
          bridge(registry, bus),
          timeSource(std::move(clockSource)),
          time(*timeSource),
          uiStorage(dataDir + QStringLiteral("/ui-state.sqlite")),
          language(uiStorage),
          settings(uiStorage),
          timer(uiStorage, time),
          players(uiStorage, ids, time),
          tournament(uiStorage, timer, bridge, ids, time),
          clock(timer, tournament, bridge, time),
          cashClock(timer, tournament, bridge, time),
          clockDriver([this] { return timer.state().isRunning && !settings.isCashMode(); },
                      [this] { clock.frame(); }),
          cashClockDriver([this] { return timer.state().isRunning && settings.isCashMode(); },
                          [this] { cashClock.frame(); }),
          strings(language),
          frame(settings, timer, language),
          timerModel(timer, tournament, players, clock, strings, time),
          cashModel(timer, tournament, players, cashClock, time),
          icm(players, tournament),
          playersList(players, tournament),
          app(frame, timerModel, cashModel, icm, strings, playersList) {
        AppModel::setInstance(&app);
    }
    ~Parts() {
        // The views go before the models they read.
        windows.destroyWindows();
        if (AppModel::instance() == &app) {
            AppModel::setInstance(nullptr);
        }
    }

    StorageWorker storageWorker;
    QQmlEngine engine;
    WindowManager windows;
    CommandRegistry registry;
    EventBus bus;
    HostBridge bridge;
    std::unique_ptr<TimeSource> timeSource;
    const TimeSource& time;
    UuidGenerator ids;
    SqliteStorage uiStorage;
    LanguageStore language;
    SettingsStore settings;
    TimerStore timer;
    PlayersStore players;
    TournamentStore tournament;
    ClockController clock;
    CashClockController cashClock;
    ClockDriver clockDriver;
    ClockDriver cashClockDriver;
    Strings strings;
    FrameModel frame;
    TimerModel timerModel;
    CashTimerModel cashModel;
    IcmModel icm;
    PlayersListModel playersList;
    AppModel app;
};

AppContext::AppContext(const QString& dataDir, std::unique_ptr<TimeSource> time)
    : m(std::make_unique<Parts>(dataDir, time ? std::move(time)
                                              : std::make_unique<SystemTimeSource>())) {
    // The QML module is compiled in under qrc:/Tablemark.
    m->engine.addImportPath(QStringLiteral("qrc:/"));
    if (!m->uiStorage.isAvailable()) {
        qWarning().noquote() << "[storage] the interface state cannot be kept:"
                             << m->uiStorage.openError();
    }
    // Restored before the first view, in this order.
    m->language.restore();
    m->settings.restore();
    m->timer.restore();
    m->players.restore();
    m->tournament.restore();

    // The clock drivers live as long as the window and run whatever tab is shown.
    for (ClockDriver* driver : {&m->clockDriver, &m->cashClockDriver}) {
        QObject::connect(&m->timer, &TimerStore::changed, driver, &ClockDriver::reevaluate);
        QObject::connect(&m->settings, &SettingsStore::changed, driver, &ClockDriver::reevaluate);
        driver->reevaluate();
    }

    requestProjectorBackground();
}

AppContext::~AppContext() = default;

void AppContext::requestProjectorBackground() {
    TournamentStore* tournament = &m->tournament;
    m->bridge.call(QStringLiteral("load_projector_background"), Json::object(),
                   [tournament](const CallResult& result) {
                       if (!result.ok) {
                           qWarning().noquote() << "[projector-bg] load failed" << result.error;
                           return;
                       }
                       if (result.value.is_string() && !result.value.get<std::string>().empty()) {
                           tournament->updateConfig(Json{{"backgroundImage", result.value}});
                       }
                   });
}

QString AppContext::showMainWindow() {
    return m->windows.showMainWindow(QUrl(QStringLiteral("qrc:/Tablemark/frame/MainWindow.qml")));
}

void AppContext::startClock() {
    if (m->timer.state().isRunning) {
        return;
    }
    if (m->settings.isCashMode()) {
        m->cashClock.handleStart();
    } else {
        m->clock.handleStart();
    }
}

void AppContext::closeWindows() {
    m->windows.closeProjector();
    if (QQuickWindow* main = m->windows.mainWindow()) {
        main->close();
    }
}

WindowManager& AppContext::windows() { return m->windows; }
HostBridge& AppContext::bridge() { return m->bridge; }
LanguageStore& AppContext::language() { return m->language; }
SettingsStore& AppContext::settings() { return m->settings; }
TimerStore& AppContext::timer() { return m->timer; }
TournamentStore& AppContext::tournament() { return m->tournament; }
ClockController& AppContext::clock() { return m->clock; }
CashClockController& AppContext::cashClock() { return m->cashClock; }
IcmModel& AppContext::icm() { return m->icm; }
AppModel& AppContext::app() { return m->app; }
PlayersStore& AppContext::players() { return m->players; }

}  // namespace tablemark
