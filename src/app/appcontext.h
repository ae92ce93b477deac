#pragma once

#include <QString>
#include <memory>

namespace tablemark {

class CashClockController;
class ClockController;
class PlayersStore;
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
    explicit AppContext(const QString& dataDir);
    ~AppContext();

    // Opens the main window; returns the error text, or "" on success.
    QString showMainWindow();
    // Closes both windows, which ends the event loop.
    void closeWindows();

    WindowManager& windows();
    HostBridge& bridge();
    LanguageStore& language();
    SettingsStore& settings();
    TimerStore& timer();
    TournamentStore& tournament();
    ClockController& clock();
    CashClockController& cashClock();
    PlayersStore& players();

private:
    void requestProjectorBackground();

    struct Parts;
    std::unique_ptr<Parts> m;
};

}  // namespace tablemark
