#pragma once

namespace tablemark {

class CashStore;
class ClockController;
class IdGenerator;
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
    // The cash night, apart from the tournament's players, and where its new ids come from.
    CashStore& cash;
    IdGenerator& ids;
};

}  // namespace tablemark
