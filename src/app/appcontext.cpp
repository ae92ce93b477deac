#include "app/appcontext.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <utility>

#include "alerts/audiooutput.h"
#include "alerts/mixer.h"
#include "alerts/soundlistener.h"
#include "alerts/soundplayer.h"
#include "alerts/speaker.h"
#include "alerts/speechlistener.h"
#include "engine/floor/floor.h"
#include "engine/clock/cashclock.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/clockdriver.h"
#include "engine/clock/timerstore.h"
#include "engine/idgenerator.h"
#include "engine/notices.h"
#include "engine/persist/jsonvalues.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/persist/writebehindstorage.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "host/commandregistry.h"
#include "host/eventbus.h"
#include "host/hostbridge.h"
#include "host/hostuserfiles.h"
#include "host/desktop/desktopcommands.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "host/windowmanager.h"
#include "projector/projectorfeed.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "ui/journal/journalmodel.h"
#include "ui/components/iconprovider.h"
#include "ui/floor/cashtimermodel.h"
#include "ui/floor/timermodel.h"
#include "ui/settings/datapanel.h"
#include "ui/frame/framemodel.h"
#include "ui/frame/savingmodel.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/playersscreenmodel.h"
#include "ui/prizes/prizesscreenmodel.h"
#include "ui/projector/projectorpictures.h"
#include "ui/records/recordnotices.h"
#include "ui/text/qttranslations.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

// The persisted stores' keys, in the order they are restored.
const std::vector<std::string> kStoreKeys{LanguageStore::kKey, SettingsStore::kKey,
                                          TimerStore::kKey, PlayersStore::kKey,
                                          TournamentStore::kKey};

// The words for the part of the state a store keeps.
QString partName(const StringLookup& strings, const std::string& key) {
    static const std::map<std::string, const char*> parts{
        {LanguageStore::kKey, textKey("notice.partLanguage")},
        {SettingsStore::kKey, textKey("notice.partSettings")},
        {TimerStore::kKey, textKey("notice.partTimer")},
        {PlayersStore::kKey, textKey("notice.partPlayers")},
        {TournamentStore::kKey, textKey("notice.partTournament")}};
    const auto it = parts.find(key);
    return it != parts.end()
               ? strings.t(QString::fromLatin1(it->second))
               : strings.t(textKey("notice.partOther")).arg(QString::fromStdString(key));
}

}  // namespace

// Members are declared in the order they are built; they are torn down in reverse.
struct AppContext::Parts {
    Parts(const QString& dataDir, std::unique_ptr<TimeSource> clockSource)
        : storageWorker(
              std::make_shared<StorageCommands>(dataDir, &desktopcommands::openWithDesktop)),
          windows(engine),
          registry(storageWorker, &windows),
          bridge(registry, bus),
          timeSource(std::move(clockSource)),
          time(*timeSource),
          uiFile(dataDir.isEmpty() ? QString() : dataDir + QStringLiteral("/ui-state.sqlite"),
                 kStoreKeys),
          uiStorage(uiFile),
          language(uiStorage),
          settings(uiStorage),
          timer(uiStorage, time),
          players(uiStorage, ids, time),
          tournament(uiStorage, bridge, ids, time),
          clock(timer, tournament, bridge, time),
          cashClock(timer, tournament, bridge, time),
          clockDriver([this] { return timer.state().isRunning && !settings.isCashMode(); },
                      [this] { clock.frame(); }, [this] { return clock.msToNextEvent(); }),
          cashClockDriver([this] { return timer.state().isRunning && settings.isCashMode(); },
                          [this] { cashClock.frame(); },
                          [this] { return cashClock.msToNextEvent(); }),
          strings(language),
          saving(uiStorage, strings, dataDir),
          frame(settings, timer, players, floor, language),
          timerModel(timer, tournament, players, floor, strings, time),
          cashModel(timer, tournament, players, cashClock, strings, time),
          playersList(players, tournament),
          playersScreen(players, playersList, tournament, timer, floor, database, notices,
                        strings),
          prizesScreen(tournament, players, floor, strings),
          ui{&frame,   &timerModel, &cashModel, &strings,       &playersList, &notices,
             &players, &tournament, &saving,    &playersScreen, &prizesScreen} {
        ui.timerStore = &timer;
        ui.bridge = &bridge;
        ui.ids = &ids;
        ui.userFiles = &userFiles;
        ui.soundPlayer = &soundPlayer;
        ui.settingsStore = &settings;
        ui.languageStore = &language;
        ui.database = &database;
        ui.staff = &staff;
        ui.history = &history;
        ui.finisher = &finisher;
        ui.time = &time;
        ui.floor = &floor;
        ui.journal = &journalModel;
        UiContext::install(&ui);
    }
    ~Parts() {
        // The views go before the models they read.
        windows.destroyWindows();
        UiContext::install(nullptr);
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
    HostUserFiles userFiles;
    SqliteStorage uiFile;
    WriteBehindStorage uiStorage;
    LanguageStore language;
    SettingsStore settings;
    TimerStore timer;
    PlayersStore players;
    TournamentStore tournament;
    ClockController clock;
    CashClockController cashClock;
    ClockDriver clockDriver;
    ClockDriver cashClockDriver;
    Notices notices;
    // Every operator action on the game in progress goes through the floor, which keeps the
    // evening's journal beside the live state.
    FloorJournal journal{uiStorage};
    Floor floor{{players, tournament, timer, settings, clock, language, time}, journal, notices};
    // Alerts: what to play is decided apart from the devices that play it.
    Mixer mixer;
    AudioOutput audioOutput{mixer};
    SoundPlayer soundPlayer{mixer, audioOutput};
    Speaker speaker{mixer, audioOutput};
    SoundListener soundListener{settings, bridge};
    SpeechListener speechListener{settings, bridge};
    // The room's window is fed from here while it is open.
    ProjectorFeed projectorFeed{timer, tournament, players, settings, bridge, time};
    StringLookup strings;
    QtTranslations qtTranslations{strings, engine};
    SavingModel saving;
    FrameModel frame;
    TimerModel timerModel;
    CashTimerModel cashModel;
    PlayersListModel playersList;
    // The club's records; registration searches the player database.
    PlayerDatabaseStore database{bridge, ids, time};
    StaffStore staff{bridge, ids, time};
    HistoryStore history{bridge, time};
    RecordNotices recordNotices{notices, strings};
    // Finishing writes all three records, then clears the floor once they hold the game.
    TournamentFinisher finisher{
        {players, tournament, timer, history, database, staff}, bridge, ids, time, [this] {
            return uiStorage.flush(AppContext::kShutdownFlushMs);
        }};
    PlayersScreenModel playersScreen;
    PrizesScreenModel prizesScreen;
    JournalModel journalModel{floor, players, tournament, strings};
    UiContext ui;
    bool speechFailureShown = false;
    // The files read at start: asked for once, after the first frame when a window is shown.
    bool waitingForFirstFrame = false;
    bool filesLoading = false;
};

AppContext::AppContext(const QString& dataDir, std::unique_ptr<TimeSource> time) {
    m = std::make_unique<Parts>(dataDir,
                                time ? std::move(time) : std::make_unique<SystemTimeSource>());
    // The QML module is compiled in under qrc:/Tablemark.
    m->engine.addImportPath(QStringLiteral("qrc:/"));
    IconProvider::install(m->engine);
    ProjectorPictures::install(m->engine);
    QObject::connect(
        &m->tournament, &TournamentStore::templateSaveFailed, &m->notices,
        [this](const QString& name, const QString& error) {
            m->notices.post(m->strings.t(textKey("notice.templateNotSaved")).arg(name, error));
        });
    wireAlerts();
    QObject::connect(&m->windows, &WindowManager::projectorClosed, &m->settings,
                     [this] { m->settings.setProjectorOpen(false); });
    // Restored before the first view, in this order.
    m->language.restore();
    m->settings.restore();
    m->timer.restore();
    m->players.restore();
    m->tournament.restore();
    if (m->tournament.levelsCutOnRestore()) {
        m->notices.post(
            m->strings.t(textKey("notice.structureCut")).arg(static_cast<int>(kMaxLevels)),
            Notices::Kind::Lasting);
    }
    m->timer.fitToStructure(m->tournament.levels());
    m->floor.restoreJournal();
    reportDamage();

    // The clock drivers live as long as the window and run whatever tab is shown.
    for (ClockDriver* driver : {&m->clockDriver, &m->cashClockDriver}) {
        QObject::connect(&m->timer, &TimerStore::changed, driver, &ClockDriver::reevaluate);
        QObject::connect(&m->settings, &SettingsStore::changed, driver, &ClockDriver::reevaluate);
        driver->reevaluate();
    }

    m->recordNotices.watch(m->database, textKey("notice.recordDatabase"));
    m->recordNotices.watch(m->staff, textKey("notice.recordStaff"));
    m->recordNotices.watch(m->history, textKey("notice.recordHistory"));
    m->recordNotices.watchSize(m->history);
    wireFinishing();
    // The files read at start wait for the main window's first frame when there is one (see
    // showMainWindow); without a window they are read once the event loop runs.
    QTimer::singleShot(0, &m->notices, [this] {
        if (!m->waitingForFirstFrame) {
            loadFiles();
        }
    });
}

void AppContext::loadFiles() {
    if (std::exchange(m->filesLoading, true)) {
        return;
    }
    m->waitingForFirstFrame = false;
    // A restore cut short is finished or undone before the records are read: the storage
    // worker runs the calls in order.
    completeInterruptedRestore();
    requestProjectorBackground();
    requestCustomSound();
    m->history.loadFromDisk();
    m->database.loadFromDisk();
    m->staff.loadFromDisk();
    // The records as they were left are copied on the storage worker after they are read and
    // before anything of this run can write them.
    makeBackup();
    // A finish the program did not live to complete is completed once the records are read.
    m->finisher.completeInterrupted();
}

void AppContext::completeInterruptedRestore() {
    Notices* notices = &m->notices;
    const StringLookup* strings = &m->strings;
    Bridge* bridge = &m->bridge;
    TournamentStore* tournament = &m->tournament;
    m->bridge.call(
        commands::name(Command::CompleteRestore), Json::object(),
        [notices, strings, bridge, tournament](const CallResult& result) {
            if (!result.ok) {
                qWarning().noquote() << "[backups] restore not completed:" << result.error;
                notices->post(strings->t(textKey("notice.restoreNotCompleted")).arg(result.error),
                              Notices::Kind::Lasting);
                return;
            }
            const std::string outcome = result.value.value("outcome", "");
            const QString backup = QString::fromStdString(result.value.value("backup", ""));
            const QString keptAs = QString::fromStdString(result.value.value("keptAs", ""));
            if (outcome == "finished" || outcome == "undone") {
                // The templates the files now hold join the library, as after a restore.
                DataPanel::bringBackTemplates(*bridge, *tournament);
            }
            if (outcome == "finished") {
                notices->post(strings->t(textKey("notice.restoreFinished")).arg(backup),
                              Notices::Kind::Lasting);
            } else if (outcome == "undone") {
                notices->post(strings->t(textKey("notice.restoreUndone")).arg(backup, keptAs),
                              Notices::Kind::Lasting);
            }
        });
}

void AppContext::makeBackup() {
    Notices* notices = &m->notices;
    const StringLookup* strings = &m->strings;
    m->bridge.call(commands::name(Command::MakeBackup), Json::object(),
                   [notices, strings](const CallResult& result) {
                       if (!result.ok) {
                           qWarning().noquote() << "[backups] not made:" << result.error;
                           notices->post(
                               strings->t(textKey("notice.backupFailed")).arg(result.error),
                               Notices::Kind::Lasting);
                       }
                   });
}

void AppContext::wireFinishing() {
    TournamentFinisher* finisher = &m->finisher;
    // Every finish starts from a copy of the records as they were before it, changes still on
    // their way to the files included.
    QObject::connect(finisher, &TournamentFinisher::aboutToWrite, &m->notices, [this] {
        m->history.flushSaves();
        m->database.flushSaves();
        m->staff.flushSaves();
        makeBackup();
    });
    QObject::connect(finisher, &TournamentFinisher::finished, &m->notices,
                     [this](const QString& sessionId) {
                         // Undo does not reach into the game just kept in the records.
                         m->floor.perform(FloorAction::FinishTournament, {},
                                          {ActionSource::Kind::Program, {}});
                         const SessionRecord* s = m->history.session(sessionId);
                         const QString name = s ? sessionName(*s) : QString();
                         m->notices.post(m->strings.t(textKey("notice.gameFinished")).arg(name));
                     });
    // Shown in the finish dialog too; the notice stays when the dialog was closed meanwhile.
    QObject::connect(finisher, &TournamentFinisher::failed, &m->notices,
                     [this](const QString& error) {
                         m->notices.post(m->strings.t(textKey("history.finishFailed")).arg(error),
                                         Notices::Kind::Lasting);
                     });
    QObject::connect(finisher, &TournamentFinisher::completedInterrupted, &m->notices,
                     [this](const QString& name) {
                         m->floor.perform(FloorAction::FinishTournament, {},
                                          {ActionSource::Kind::Program, {}});
                         m->notices.post(m->strings.t(textKey("notice.finishCompleted")).arg(name),
                                         Notices::Kind::Lasting);
                     });
    QObject::connect(finisher, &TournamentFinisher::interruptedNotCompleted, &m->notices,
                     [this](const QString& error) {
                         m->notices.post(
                             m->strings.t(textKey("notice.finishNotCompleted")).arg(error),
                             Notices::Kind::Lasting);
                     });
}

void AppContext::wireAlerts() {
    QObject::connect(&m->soundListener, &SoundListener::play, &m->soundPlayer, &SoundPlayer::play);
    QObject::connect(&m->speechListener, &SpeechListener::say, &m->speaker, &Speaker::say);
    QObject::connect(&m->speaker, &Speaker::speaking, &m->notices,
                     [](const QString& text) { qInfo().noquote() << "[voice]" << text; });
    QObject::connect(
        &m->audioOutput, &AudioOutput::unavailable, &m->notices,
        [](const QString& reason) { qInfo().noquote() << "[sound] silent:" << reason; });
    QObject::connect(&m->soundPlayer, &SoundPlayer::customSoundUndecodable, &m->notices,
                     [this] { m->notices.post(m->strings.t(textKey("notice.soundUndecodable"))); });
    // One notice per kind of failure and run: an evening without speech is said once.
    QObject::connect(&m->speaker, &Speaker::failed, &m->notices, [this](const QString& reason) {
        qWarning().noquote() << "[voice]" << reason;
        if (!m->speechFailureShown) {
            m->speechFailureShown = true;
            m->notices.post(m->strings.t(textKey("notice.speechFailed")).arg(reason));
        }
    });
}

void AppContext::requestCustomSound() {
    m->bridge.call(
        commands::name(Command::LoadCustomSound), Json::object(), [this](const CallResult& result) {
            if (result.ok && result.value.is_string() && !result.value.get<std::string>().empty()) {
                m->settings.restoreCustomSound(
                    QString::fromStdString(result.value.get<std::string>()));
                return;
            }
            // The room would hear the chime instead of the chosen sound: the operator is told.
            const bool chosen =
                m->settings.state().sound.levelChangeSoundPreset == SoundPreset::Custom;
            if (!result.ok) {
                qWarning().noquote() << "[sound] the kept sound could not be read:" << result.error;
                m->notices.post(
                    m->strings.t(textKey("notice.customSoundNotLoaded")).arg(result.error),
                    Notices::Kind::Lasting);
            } else if (chosen) {
                qWarning().noquote() << "[sound] the chosen sound's file is missing";
                m->notices.post(m->strings.t(textKey("notice.customSoundMissing")),
                                Notices::Kind::Lasting);
            }
        });
}

AppContext::~AppContext() {
    // A running clock is stored at most once a second: keep its last moment on the way out.
    m->timer.saveNow();
    // Documents still being made go to the storage worker, which finishes them before it ends.
    m->history.flushSaves();
    m->database.flushSaves();
    m->staff.flushSaves();
    if (!m->uiStorage.flush(kShutdownFlushMs)) {
        qCritical().noquote() << "[storage] not everything was written before closing";
    }
}

void AppContext::reportDamage() {
    const auto& damage = m->uiFile.damage();
    if (!damage) {
        return;
    }
    if (damage->unreadableKeys.empty()) {
        m->notices.post(m->strings.t(textKey("notice.damagedNothingLost")).arg(damage->keptAs),
                        Notices::Kind::Lasting);
        return;
    }
    QStringList parts;
    for (const std::string& key : damage->unreadableKeys) {
        parts << partName(m->strings, key);
    }
    m->notices.post(m->strings.t(textKey("notice.damagedParts"))
                        .arg(parts.join(QStringLiteral(", ")), damage->keptAs),
                    Notices::Kind::Lasting);
}

void AppContext::requestProjectorBackground() {
    TournamentStore* tournament = &m->tournament;
    m->bridge.call(
        commands::name(Command::LoadProjectorBackground), Json::object(),
        [tournament](const CallResult& result) {
            if (!result.ok) {
                qWarning().noquote() << "[projector-bg] load failed" << result.error;
                return;
            }
            if (result.value.is_string() && !result.value.get<std::string>().empty()) {
                const QString picture = QString::fromStdString(result.value.get<std::string>());
                tournament->updateConfig([&](TournamentConfig& c) { c.backgroundImage = picture; });
            }
        });
}

QString AppContext::showMainWindow() {
    const QString error =
        m->windows.showMainWindow(QUrl(QStringLiteral("qrc:/Tablemark/frame/MainWindow.qml")));
    QQuickWindow* window = m->windows.mainWindow();
    if (!error.isEmpty() || window == nullptr || m->filesLoading) {
        return error;
    }
    // Nothing large is read or decoded on the GUI thread before the operator sees the window:
    // the records, the projector picture and the sound follow its first frame (or a few
    // seconds, should a hidden window draw none).
    m->waitingForFirstFrame = true;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &m->notices, [this] { loadFiles(); },
        Qt::SingleShotConnection);
    QTimer::singleShot(kFirstFrameWaitMs, &m->notices, [this] { loadFiles(); });
    return error;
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

void AppContext::openProjector() {
    if (m->windows.openProjector(ProjectorMode::Mode::Fullscreen).ok) {
        m->settings.setProjectorOpen(true);
    }
}

void AppContext::closeWindows() {
    m->windows.closeProjector();
    if (QQuickWindow* main = m->windows.mainWindow()) {
        main->close();
    }
}

WindowManager& AppContext::windows() {
    return m->windows;
}
HostBridge& AppContext::bridge() {
    return m->bridge;
}
LanguageStore& AppContext::language() {
    return m->language;
}
SettingsStore& AppContext::settings() {
    return m->settings;
}
TimerStore& AppContext::timer() {
    return m->timer;
}
TournamentStore& AppContext::tournament() {
    return m->tournament;
}
ClockController& AppContext::clock() {
    return m->clock;
}
CashClockController& AppContext::cashClock() {
    return m->cashClock;
}
FrameModel& AppContext::frame() {
    return m->frame;
}
Notices& AppContext::notices() {
    return m->notices;
}
StringLookup& AppContext::strings() {
    return m->strings;
}
PlayersStore& AppContext::players() {
    return m->players;
}
SavingModel& AppContext::saving() {
    return m->saving;
}

PrizesScreenModel& AppContext::prizesScreen() {
    return m->prizesScreen;
}
PlayerDatabaseStore& AppContext::database() {
    return m->database;
}
StaffStore& AppContext::staff() {
    return m->staff;
}
HistoryStore& AppContext::history() {
    return m->history;
}
TournamentFinisher& AppContext::finisher() {
    return m->finisher;
}

Floor& AppContext::floor() {
    return m->floor;
}

}  // namespace tablemark
