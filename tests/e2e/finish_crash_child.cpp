// The program's composition root on a data folder, driven to finish a tournament so a test can
// kill it at any moment of the finish: "prepare <dir>" sets up an evening and closes normally;
// "finish <dir>" opens it, prints "finishing", finishes, prints "done <ms>" and closes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "app/appcontext.h"
#include "engine/clock/clockcontroller.h"
#include "engine/clock/timerstore.h"
#include "engine/players/playersstore.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"

using namespace tablemark;

namespace {

// Handles events until the condition holds or the time runs out. The condition is asked once more
// at the end, so one that came true in the last round still counts as success.
bool settle(const std::function<bool()>& done, qint64 timeoutMs = 10'000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return done();
}

// The three records are read after AppContext is built, so main() waits for this before either
// mode touches them.
bool recordsReady(AppContext& app) {
    return app.history().isReady() && app.database().isReady() && app.staff().isReady();
}

// Only Anna and Boris are linked to database players; the other four exist on the floor alone. A
// finish of these six therefore writes two game records, not six.
int prepare(AppContext& app) {
    const QString anna = app.database().addDbPlayer({"Anna", {}, {}, {}})->id;
    const QString boris = app.database().addDbPlayer({"Boris", {}, {}, {}})->id;
    app.players().addPlayer("Anna", anna);
    app.players().addPlayer("Boris", boris);
    for (const char* name : {"Carl", "Dora", "Eve", "Fred"}) {
        app.players().addPlayer(name);
    }
    app.players().addRebuy(app.players().players()[2].id);
    // Leaves the players at indexes 0 to 2 in play, the same three finish() gives places to.
    // Changing one loop means changing the other.
    for (int i : {5, 4, 3}) {
        app.players().eliminatePlayer(app.players().players()[static_cast<std::size_t>(i)].id);
    }
    // The shift is still open when this run closes, so the later finish has one to close.
    const QString dealer =
        app.staff().addStaff({"Dina", StaffRole::Dealer, {}, PaymentType::Hourly, 100, {}})->id;
    app.staff().startShift(dealer, "Evening");
    app.clock().handleStart();
    // The condition is never true, so this is a 200 ms pause that keeps handling events. A plain
    // sleep would hold back the clock's timers.
    settle([] { return false; }, 200);  // the clock runs a little
    app.clock().handleStart();
    return 0;
}

int finish(AppContext& app) {
    placeassignment::Assignment places;
    for (int i = 0; i < 3; ++i) {
        places[app.players().players()[static_cast<std::size_t>(i)].id] = i + 1;
    }
    bool done = false;
    // Connected before finish() is called, so the signal is caught even if it comes during the
    // call.
    QObject::connect(&app.finisher(), &TournamentFinisher::finished, [&] { done = true; });
    // The parent counts its kill delay from this output. Through a pipe, stdout is buffered, so
    // without the flush the line could stay here until the process ends.
    std::printf("finishing\n");
    std::fflush(stdout);
    QElapsedTimer took;
    took.start();
    if (app.finisher().finish(places) != TournamentFinisher::Refusal::None) {
        std::fprintf(stderr, "the finish did not start\n");
        return 1;
    }
    if (!settle([&] { return done; })) {
        std::fprintf(stderr, "the finish did not end\n");
        return 1;
    }
    // The parent takes the text after the last space as the duration: "done 42" is read as 42 ms.
    std::printf("done %lld\n", static_cast<long long>(took.elapsed()));
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QGuiApplication is built, because its constructor loads the platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: finish_crash_child prepare|finish <dir>\n");
        return 2;
    }
    // Declared after the application object, so it is destroyed first and closes its stores while
    // Qt is still running.
    AppContext app(QString::fromLocal8Bit(argv[2]));
    if (!settle([&] { return recordsReady(app); })) {
        std::fprintf(stderr, "the records were not read\n");
        return 1;
    }
    // The result is worked out before the context closes, and becomes the exit code.
    return QByteArray(argv[1]) == "prepare" ? prepare(app) : finish(app);
}
