/*
 * Gives the store tests a full set of stores over one storage and one clock, both of which belong
 * to the fixture and outlive each set. s() builds the set at first use, so a test may fill the
 * storage before anything reads it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bridge/fakebridge.h"
#include "engine/cashclock.h"
#include "engine/clockcontroller.h"
#include "engine/idgenerator.h"
#include "engine/keyvaluestorage.h"
#include "engine/languagestore.h"
#include "engine/playersstore.h"
#include "engine/settingsstore.h"
#include "engine/timerstore.h"
#include "engine/tournamentstore.h"

namespace tablemark::test {

// The stores of one main window over an in-memory storage, with a hand-moved clock. `restart()`
// builds them anew over the same storage, as a new start of the program would.
struct Stores {
    explicit Stores(MemoryStorage& storage, ManualTimeSource& time)
        : storage(storage), time(time) {
        language.restore();
        settings.restore();
        timer.restore();
        players.restore();
        tournament.restore();
    }

    MemoryStorage& storage;
    ManualTimeSource& time;
    // Members are built in the order they are declared, so bridge, ids and timer must stay above
    // the stores that take them.
    FakeBridge bridge;
    SequenceIdGenerator ids;
    LanguageStore language{storage};
    SettingsStore settings{storage};
    TimerStore timer{storage, time};
    PlayersStore players{storage, ids, time};
    TournamentStore tournament{storage, timer, bridge, ids, time};
    ClockController clock{timer, tournament, bridge, time};
    CashClockController cashClock{timer, tournament, bridge, time};
};

class StoreTest : public ::testing::Test {
protected:
    Stores& restart() {
        // The old stores go first, so that none of them is alive while the new ones read the
        // storage.
        app.reset();
        app = std::make_unique<Stores>(storage, time);
        return *app;
    }
    Stores& s() {
        if (!app) {
            restart();
        }
        return *app;
    }
    // Throws if nothing was stored under the key.
    Json storedState(const std::string& key) {
        return Json::parse(storage.items().at(key)).at("state");
    }

    MemoryStorage storage;
    ManualTimeSource time;
    std::unique_ptr<Stores> app;
};

}  // namespace tablemark::test
