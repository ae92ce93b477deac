#include "app/appcontext.h"

#include <QDateTime>
#include <QDebug>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <utility>

#include "alerts/audiooutput.h"
#include "alerts/cashspeech.h"
#include "alerts/mixer.h"
#include "alerts/seatingspeech.h"
#include "alerts/soundlistener.h"
#include "alerts/soundplayer.h"
#include "alerts/speaker.h"
#include "alerts/speechlistener.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/cashclock.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/clockdriver.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/idgenerator.h"
#include "engine/notices.h"
#include "engine/persist/jsonvalues.h"
#include "engine/persist/sqlitestorage.h"
#include "engine/persist/writebehindstorage.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seatrandom.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/remotepairing.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "host/commandregistry.h"
#include "host/desktop/desktopcommands.h"
#include "host/eventbus.h"
#include "host/hostbridge.h"
#include "host/hostuserfiles.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "host/windowmanager.h"
#include "net/networkhost.h"
#include "net/qrimage.h"
#include "net/remotedesk.h"
#include "projector/projectorfeed.h"
#include "records/cash/cashnightender.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/league/standings.h"
#include "records/staff/staffstore.h"
#include "ui/components/iconprovider.h"
#include "ui/floor/cashtimermodel.h"
#include "ui/floor/timermodel.h"
#include "ui/frame/framemodel.h"
#include "ui/frame/savingmodel.h"
#include "ui/frame/storagedamagenotice.h"
#include "ui/history/finishform.h"
#include "ui/journal/journalmodel.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/playersscreenmodel.h"
#include "ui/prizes/prizesscreenmodel.h"
#include "ui/projector/projectorpictures.h"
#include "ui/records/recordnotices.h"
#include "ui/settings/datapanel.h"
#include "ui/settings/preferencesform.h"
#include "ui/setup/backgroundpicker.h"
#include "ui/setup/structureeditor.h"
#include "ui/setup/templatelibrary.h"
#include "ui/text/qttranslations.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

// The persisted stores' keys, in the order they are restored.
const std::vector<std::string> kStoreKeys{LanguageStore::kKey,   SettingsStore::kKey,
                                          TimerStore::kKey,      PlayersStore::kKey,
                                          TournamentStore::kKey, CashStore::kKey};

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
          cash(uiStorage),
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
          cashModel(timer, tournament, cash, cashClock, strings, time),
          playersList(players, tournament),
          playersScreen(players, playersList, tournament, timer, floor, database, notices, strings),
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
        ui.pairing = &pairing;
        ui.cashStore = &cash;
        ui.cashEnder = &cashEnder;
        UiContext::attach(engine, ui);
    }
    ~Parts() {
        // The views go before the models they read.
        windows.destroyWindows();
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
    CashStore cash;
    ClockController clock;
    CashClockController cashClock;
    ClockDriver clockDriver;
    ClockDriver cashClockDriver;
    Notices notices;
    // Every operator action on the game in progress goes through the floor, which keeps the
    // evening's journal beside the live state.
    FloorJournal journal{uiStorage};
    SeatRandom seatRandom = SeatRandom::fromSystem();
    Floor floor{
        {players, tournament, timer, settings, clock, language, time, seatRandom, cash, ids},
        journal,
        notices};
    // Alerts: what to play is decided apart from the devices that play it.
    Mixer mixer;
    AudioOutput audioOutput{mixer};
    SoundPlayer soundPlayer{mixer, audioOutput};
    Speaker speaker{mixer, audioOutput};
    SoundListener soundListener{settings, bridge};
    SpeechListener speechListener{settings, bridge};
    SeatingSpeech seatingSpeech{tournament, players, settings, time};
    CashSpeech cashSpeech{cash, settings, time};
    // The room's window is fed from here while it is open.
    ProjectorFeed projectorFeed{timer, tournament, players, cash, settings, bridge, time};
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
    // Phones paired as the floor's remotes, and where their messages become floor actions.
    RemotePairing pairing{settings, time, ids};
    RemoteDesk remoteDesk{floor, database, pairing};
    // The room's displays and the phones over the local network, while the settings have it on.
    NetworkHost network{bridge, remoteDesk};
    // Finishing writes all three records, then clears the floor once they hold the game.
    TournamentFinisher finisher{
        {players, tournament, timer, history, database, staff}, bridge, ids, time, [this] {
            return uiStorage.flush(AppContext::kShutdownFlushMs);
        }};
    // Ending a cash night keeps its record and the regulars' visits, then clears the night.
    CashNightEnder cashEnder{{cash, tournament, history, database, floor}, time, notices, language};
    PlayersScreenModel playersScreen;
    PrizesScreenModel prizesScreen;
    JournalModel journalModel{floor, players, tournament, strings};
    UiContext ui;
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
    m->engine.addImageProvider(QString::fromLatin1(QrImageProvider::kName), new QrImageProvider);
    TemplateLibrary::announceSaveFailures(m->tournament, m->notices, m->strings);
    wireAlerts();
    wireNetwork();
    // Between tournaments the room sees the season running today.
    m->projectorFeed.setSeasonSource([this] {
        RoomSeason room;
        const PlayerDatabase& records = m->database.state();
        const Season* season =
            standings::seasonOn(records, QDateTime::fromMSecsSinceEpoch(m->time.now()).date());
        if (season) {
            room.name = season->name;
            for (const Standing& row : standings::compute(*season, records)) {
                room.standings.push_back({row.rank, row.name, row.points});
            }
        }
        return room;
    });
    QObject::connect(&m->database, &PlayerDatabaseStore::changed, &m->projectorFeed,
                     [this] { m->projectorFeed.seasonChanged(); });
    QObject::connect(&m->windows, &WindowManager::projectorClosed, &m->settings,
                     [this] { m->settings.setProjectorOpen(false); });
    // Restored before the first view, in this order.
    m->language.restore();
    m->settings.restore();
    m->timer.restore();
    m->players.restore();
    m->tournament.restore();
    m->cash.restore();
    StructureEditor::tellCutOnRestore(m->tournament, m->notices, m->strings);
    m->timer.fitToStructure(m->tournament.levels());
    m->floor.restoreJournal();
    if (const auto& damage = m->uiFile.damage()) {
        postStorageDamage(*damage, m->notices, m->strings);
    }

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
    DataPanel::completeInterruptedRestore(m->bridge, m->tournament, m->notices, m->strings);
    BackgroundPicker::loadKeptPicture(m->bridge, m->tournament);
    PreferencesForm::loadCustomSound(m->bridge, m->settings, m->notices, m->strings);
    m->history.loadFromDisk();
    m->database.loadFromDisk();
    m->staff.loadFromDisk();
    // The records as they were left are copied on the storage worker after they are read and
    // before anything of this run can write them.
    DataPanel::makeBackup(m->bridge, m->notices, m->strings);
    // A finish the program did not live to complete is completed once the records are read.
    m->finisher.completeInterrupted();
}

void AppContext::wireFinishing() {
    TournamentFinisher* finisher = &m->finisher;
    // Every finish starts from a copy of the records as they were before it, changes still on
    // their way to the files included.
    QObject::connect(finisher, &TournamentFinisher::aboutToWrite, &m->notices, [this] {
        m->history.flushSaves();
        m->database.flushSaves();
        m->staff.flushSaves();
        DataPanel::makeBackup(m->bridge, m->notices, m->strings);
    });
    // Undo does not reach into a game kept in the records.
    for (auto done : {&TournamentFinisher::finished, &TournamentFinisher::completedInterrupted}) {
        QObject::connect(finisher, done, &m->floor, [this] {
            m->floor.perform(FloorAction::FinishTournament, {}, {ActionSource::Kind::Program, {}});
        });
    }
    FinishForm::announceOutcomes(*finisher, m->history, m->notices, m->strings);
}

void AppContext::wireNetwork() {
    NetworkHost& network = m->network;
    SettingsStore& settings = m->settings;
    // The settings say whether to serve and on which port; the host says whether it does.
    QObject::connect(&settings, &SettingsStore::changed, &network, [this] {
        const SettingsState& s = m->settings.state();
        const auto port = static_cast<quint16>(s.serverPort);
        if (s.serverEnabled && m->network.requestedPort() != port) {
            m->network.start(port);
        } else if (!s.serverEnabled && m->network.requestedPort() != 0) {
            m->network.stop();
        }
    });
    const auto report = [this] {
        const bool serving = m->network.isServing();
        m->settings.setServerStatus(
            serving, serving ? NetworkHost::addresses(m->network.port()) : QStringList(),
            m->network.displays());
    };
    QObject::connect(&network, &NetworkHost::started, &settings, report);
    QObject::connect(&network, &NetworkHost::stopped, &settings, report);
    QObject::connect(&network, &NetworkHost::displaysChanged, &settings, report);
    QObject::connect(&m->remoteDesk, &RemoteDesk::onlineChanged, &settings,
                     &SettingsStore::setRemotesOnline);
    QObject::connect(&network, &NetworkHost::failed, &settings, [this](const QString& reason) {
        const int port = m->settings.state().serverPort;
        qWarning().noquote() << "[network]" << reason;
        m->settings.setServer(false, port);
        m->settings.setServerStatus(false, {}, 0);
        m->notices.post(m->strings.t(textKey("notice.serverFailed")).arg(port));
    });
}

void AppContext::serve(int port) {
    m->settings.setServer(true, port);
}

void AppContext::wireAlerts() {
    QObject::connect(&m->soundListener, &SoundListener::play, &m->soundPlayer, &SoundPlayer::play);
    QObject::connect(&m->speechListener, &SpeechListener::say, &m->speaker, &Speaker::say);
    QObject::connect(&m->seatingSpeech, &SeatingSpeech::say, &m->speaker, &Speaker::say);
    QObject::connect(&m->cashSpeech, &CashSpeech::say, &m->speaker, &Speaker::say);
    QObject::connect(&m->speaker, &Speaker::speaking, &m->notices,
                     [](const QString& text) { qInfo().noquote() << "[voice]" << text; });
    QObject::connect(
        &m->audioOutput, &AudioOutput::unavailable, &m->notices,
        [](const QString& reason) { qInfo().noquote() << "[sound] silent:" << reason; });
    PreferencesForm::announceAlertFailures(m->speaker, m->soundPlayer, m->notices, m->strings);
}

AppContext::~AppContext() {
    // The room's screen reads the season from the player database, which goes before the feed:
    // from here on a last snapshot (the flush below runs the event loop) goes without it.
    m->projectorFeed.setSeasonSource({});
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

RemotePairing& AppContext::pairing() {
    return m->pairing;
}

NetworkHost& AppContext::network() {
    return m->network;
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

void AppContext::furnish(QQmlEngine& engine) {
    UiContext::attach(engine, m->ui);
    if (!engine.imageProvider(QString::fromLatin1(QrImageProvider::kName))) {
        engine.addImageProvider(QString::fromLatin1(QrImageProvider::kName), new QrImageProvider);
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

CashStore& AppContext::cash() {
    return m->cash;
}

Floor& AppContext::floor() {
    return m->floor;
}

}  // namespace tablemark
