#pragma once

namespace tablemark {

class ClockController;
class LanguageStore;
class PlayersStore;
class SeatRandom;
class SettingsStore;
class TimeSource;
class TimerStore;
class TournamentStore;

// The stores floor actions read and change.
struct FloorStores {
    PlayersStore& players;
    TournamentStore& tournament;
    TimerStore& timer;
    SettingsStore& settings;
    ClockController& clock;
    LanguageStore& language;
    const TimeSource& time;
    // The chance of the seat draw.
    SeatRandom& seatRandom;
};

}  // namespace tablemark
