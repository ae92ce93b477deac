/*
 * Wires the engine's stores and controllers together for tests, with storage and time held outside
 * them. StoreTest owns both and builds a Stores on the first s() or on restart(), so what was
 * written to storage outlives the stores. References taken from s() are dead after a restart().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bridge/fakebridge.h"
#include "engine/cash/cashstore.h"
#include "engine/clock/cashclock.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/idgenerator.h"
#include "engine/notices.h"
#include "engine/persist/keyvaluestorage.h"
#include "engine/players/playersstore.h"
#include "engine/seating/seatrandom.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"

namespace tablemark::test {

// The stores of one main window over an in-memory storage, with a hand-moved clock, restored as
// the program starts them. `restart()` builds them anew over the same storage, as a new start of
// the program would.
struct Stores {
    // The order matters: fitting the timer to the structure needs the timer and the tournament
    // levels already restored, and the floor's journal comes after all the stores.
    explicit Stores(MemoryStorage& storage, ManualTimeSource& time) : storage(storage), time(time) {
        language.restore();
        settings.restore();
        timer.restore();
        players.restore();
        tournament.restore();
        cash.restore();
        timer.fitToStructure(tournament.levels());
        floor.restoreJournal();
    }

    MemoryStorage& storage;
    ManualTimeSource& time;
    FakeBridge bridge;
    SequenceIdGenerator ids;
    LanguageStore language{storage};
    SettingsStore settings{storage};
    TimerStore timer{storage, time};
    PlayersStore players{storage, ids, time};
    TournamentStore tournament{storage, bridge, ids, time};
    CashStore cash{storage};
    ClockController clock{timer, tournament, bridge, time};
    CashClockController cashClock{timer, tournament, bridge, time};
    Notices notices;
    FloorJournal journal{storage};
    SeatRandom seatRandom{1};
    // Members are built in the order they are declared, so the floor has to stay below everything
    // it is given.
    Floor floor{{players, tournament, timer, settings, clock, language, time, seatRandom, cash, ids},
                journal,
                notices};
};

class StoreTest : public ::testing::Test {
protected:
    Stores& restart() {
        // The old stores go before the new ones are built; assigning alone would have both alive
        // over one storage for a moment.
        app.reset();
        app = std::make_unique<Stores>(storage, time);
        return *app;
    }
    Stores& s() {
        // Built on first use, so a test can fill the storage beforehand.
        if (!app) {
            restart();
        }
        return *app;
    }
    Json storedState(const std::string& key) {
        return Json::parse(storage.items().at(key)).at("state");
    }

    // Declared before app, so they are destroyed after the stores that refer to them.
    MemoryStorage storage;
    ManualTimeSource time;
    std::unique_ptr<Stores> app;
};

}  // namespace tablemark::test
