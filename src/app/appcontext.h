#pragma once

#include <QString>
#include <memory>

#include "engine/timesource.h"

class QQmlEngine;

namespace tablemark {

class CashClockController;
class CashStore;
class ClockController;
class Floor;
class NetworkHost;
class RemotePairing;
class FrameModel;
class Notices;
class StringLookup;

class PlayersStore;
class PlayerDatabaseStore;
class StaffStore;
class TournamentFinisher;
class HistoryStore;
class SavingModel;
class PrizesScreenModel;
class ClockDriver;
class HostBridge;
class LanguageStore;
class SettingsStore;
class TimerStore;
class TournamentStore;
class WindowManager;

// The composition root: builds the host, the bridge and the stores in their start-up order and
// wires them together. One per process.
class AppContext {
public:
    // `time` is where "now" comes from; the wall clock when none is given.
    explicit AppContext(const QString& dataDir, std::unique_ptr<TimeSource> time = nullptr);
    ~AppContext();

    // Opens the main window; returns the error text, or "" on success.
    QString showMainWindow();
    // Starts (or resumes) the clock of the current game mode.
    void startClock();
    // Opens the projector window full screen, as the settings screen's button does.
    void openProjector();
    // Turns the room's server on at `port` (as the settings' card does) and keeps it on.
    void serve(int port);
    // Closes both windows, which ends the event loop.
    void closeWindows();

    // Lets the views of another QML engine (a test's) work on this application's stores.
    void furnish(QQmlEngine& engine);

    WindowManager& windows();
    NetworkHost& network();
    RemotePairing& pairing();
    HostBridge& bridge();
    LanguageStore& language();
    SettingsStore& settings();
    TimerStore& timer();
    TournamentStore& tournament();
    ClockController& clock();
    CashClockController& cashClock();
    FrameModel& frame();
    Notices& notices();
    StringLookup& strings();
    PlayersStore& players();
    CashStore& cash();
    SavingModel& saving();
    PrizesScreenModel& prizesScreen();
    PlayerDatabaseStore& database();
    StaffStore& staff();
    HistoryStore& history();
    TournamentFinisher& finisher();
    Floor& floor();

    // How long closing waits for the last changes to reach the disk.
    static constexpr int kShutdownFlushMs = 3000;
    // How long the files read at start wait for the main window's first frame at most.
    static constexpr int kFirstFrameWaitMs = 3000;

private:
    // Reads the records, the projector picture and the sound, backs the records up and
    // completes an interrupted finish; once per run.
    void loadFiles();
    void wireAlerts();
    void wireNetwork();
    void wireFinishing();

    struct Parts;
    std::unique_ptr<Parts> m;
};

}  // namespace tablemark
