/*
 * Stages two tournament evenings under a hand-driven clock and photographs the screens that
 * finishing a game affects. The steps build on one another: the empty history is shot first, then
 * one game is finished, a day passes, and a second is finished through its dialog, after which the
 * history, reports and backups have two games to show. Screens are found by object name among the
 * visible items, and dialogs are driven through Qt's meta-object calls. A failed picture only
 * makes the final result false and the run goes on, whereas a missing timer screen, finish dialog
 * or history screen ends it at once.
 */
#include "finishshots.h"

#include <QAbstractItemModel>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/appcontext.h"
#include "engine/clock/clockcontroller.h"
#include "engine/players/playersstore.h"
#include "engine/notices.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/timesource.h"
#include "records/database/playerdatabasestore.h"
#include "records/finishing/tournamentfinisher.h"
#include "records/history/historystore.h"
#include "records/staff/staffstore.h"
#include "ui/frame/framemodel.h"
#include "ui/history/sessionrows.h"
#include "ui/reports/reportsscreenmodel.h"

namespace tablemark {

namespace {

// In milliseconds, the unit in which the time source is advanced and read.
constexpr qint64 kMinute = 60'000;

// Searches depth first through the visual children and returns the first visible match, or null.
// isVisible is also false when an ancestor is hidden, so a screen that is kept but not shown is
// passed over. The root must not be null.
QQuickItem* findShown(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible()) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findShown(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Eight players, two of them regulars; five out, three still in; bounties on.
void seatFinalTable(AppContext& context, const QString& name) {
    PlayersStore& players = context.players();
    players.resetPlayers();
    // The first two records are used without a size check, so the database must already hold at
    // least two players.
    const auto& db = context.database().dbPlayers();
    const char* names[] = {"Анна Коваленко", "Борис Петренко", "Виктор", "Галина",
                           "Дмитрий",        "Елена",          "Жанна",  "Захар"};
    int n = 0;
    for (const char* player : names) {
        players.addPlayer(QString::fromUtf8(player),
                          n < 2 ? std::optional<QString>(db[static_cast<std::size_t>(n)].id)
                                : std::nullopt);
        ++n;
    }
    // Positions follow the order of the names above: 0 is Анна, 4 is Дмитрий.
    const auto id = [&](int i) { return players.players()[static_cast<std::size_t>(i)].id; };
    players.addRebuy(id(0));
    players.addRebuy(id(2));
    players.addAddon(id(1));
    players.addBountyWin(id(0));
    players.addBountyWin(id(0));
    players.addPayment(id(0), 1200, QStringLiteral("card"));
    players.addPayment(id(3), 500, QStringLiteral("cash"));
    players.setComment(id(4), QStringLiteral("Просил чек на почту"));
    // The order decides the places: with eight seated, player 7 goes out 8th, then 6, 5 and 4, and
    // player 3 goes out 4th. Players 0, 1 and 2 stay in.
    for (int i : {7, 6, 5, 4, 3}) {
        players.eliminatePlayer(id(i));
    }
    context.tournament().updateConfig([&](TournamentConfig& c) {
        c.name = name;
        c.buyIn = 500;
        c.rebuyAmount = 500;
        c.addonAmount = 500;
        c.bountyEnabled = true;
        c.bountyAmount = 100;
        c.clubPercent = 10;
        c.guarantee = 0;
        c.currency = QStringLiteral("₴");
    });
}

// Runs the clock for `minutes`, a frame a minute, as the window's clock would.
void run(AppContext& context, ManualTimeSource& time, int minutes) {
    // Time moves in steps with a frame after each, so the clock sees every minute pass instead of
    // one long jump.
    context.clock().handleStart();
    for (int i = 0; i < minutes; ++i) {
        time.advance(kMinute);
        context.clock().frame();
    }
}

// Waits (up to five seconds) until the finish has been written.
void settle(AppContext& context) {
    QElapsedTimer waited;
    waited.start();
    // Events have to be processed while waiting, or work that reports back through the event loop
    // could not complete. Reaching the limit is not reported here; shootFinishing later checks
    // that two sessions exist.
    while (context.finisher().isBusy() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

// The settings screen's data card with the backups made before both finishes, and its list.
bool shootDataCard(AppContext& context, QQuickWindow* window,
                   const std::function<QString(const char*)>& file,
                   const std::function<bool(QQuickWindow*, const QString&)>& shoot) {
    bool ok = true;
    context.frame().setActiveTab(Tab::Settings);
    QQuickItem* settings = findShown(window->contentItem(), QStringLiteral("settingsScreen"));
    QQuickItem* card = settings ? findShown(settings, QStringLiteral("dataCard")) : nullptr;
    // A missing screen, card or panel all end as null here and are reported by the one message
    // below.
    QObject* panel = card ? card->property("panel").value<QObject*>() : nullptr;
    if (!panel) {
        std::fprintf(stderr, "no data card\n");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // Two backups are expected, one for each finish. After five seconds the picture is taken with
    // whatever the list holds.
    while (panel->property("backups").toList().size() < 2 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    // Content height less visible height is the furthest scroll position: 1400 of content in a
    // view of 800 gives 600.
    if (QQuickItem* scroller = findShown(settings, QStringLiteral("settingsScroller"))) {
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() -
                                              scroller->height());
    }
    // Dismissing one notice may bring up another, so this repeats until none is showing and none
    // can cover the card.
    while (context.notices().showing()) {
        context.notices().dismiss();
    }
    ok &= shoot(window, file("settings-data"));
    // findChild walks the object tree and ignores visibility, so it reaches a dialog that is still
    // closed, which findShown is not made for.
    if (QObject* dialog = card->findChild<QObject*>(QStringLiteral("restoreDialog"))) {
        QMetaObject::invokeMethod(dialog, "open");
        ok &= shoot(window, file("settings-restore"));
        QMetaObject::invokeMethod(dialog, "close");
    }
    return ok;
}

}  // namespace

// Expects the application's window to be up and its database and staff filled. The shoot callback
// is called on the right of &=, which does not short-circuit, so later pictures are taken even
// after one has failed.
bool shootFinishing(AppContext& context, ManualTimeSource& time, QQuickWindow* window,
                    const std::function<QString(const char*)>& file,
                    const std::function<bool(QQuickWindow*, const QString&)>& shoot) {
    bool ok = true;
    context.frame().setGameMode(GameMode::Tournament);
    context.frame().setActiveTab(Tab::History);
    ok &= shoot(window, file("history-empty"));

    // An earlier evening, finished with everybody out.
    seatFinalTable(context, QStringLiteral("Пятничный турбо"));
    run(context, time, 95);
    // Loops over a copy, because eliminating a player changes the list being read.
    for (const Player& p : std::vector<Player>(context.players().players())) {
        if (!p.isEliminated) {
            context.players().eliminatePlayer(p.id);
        }
    }
    context.finisher().finish({});
    // The finish must be written before seatFinalTable resets the players for the next evening.
    settle(context);
    time.advance(24 * 60 * kMinute);

    // Tonight: three still in, the staff on shift, the prizes not finalised.
    seatFinalTable(context, QStringLiteral("Воскресный Deepstack"));
    // Again a copy, as starting a shift may change the staff list. Managers are left off shift.
    for (const StaffMember& member : std::vector<StaffMember>(context.staff().staff())) {
        if (member.role != StaffRole::Manager) {
            context.staff().startShift(member.id, QStringLiteral("Воскресный Deepstack"));
        }
    }
    run(context, time, 3 * 60 + 12);
    context.frame().setActiveTab(Tab::Timer);
    // The dialog is looked up under the screen shown: a screen left behind may not be gone yet.
    QQuickItem* screen = findShown(window->contentItem(), QStringLiteral("timerScreen"));
    QObject* dialog = screen ? screen->findChild<QObject*>(QStringLiteral("finishDialog")) : nullptr;
    if (!dialog) {
        std::fprintf(stderr, "no finish dialog\n");
        return false;
    }
    QMetaObject::invokeMethod(dialog, "open");
    QObject* form = dialog->property("form").value<QObject*>();
    const auto& players = context.players().players();
    // Gives the first player 1st place so that the picture shows a choice made; the dialog is then
    // closed without confirming.
    QMetaObject::invokeMethod(form, "toggle", Q_ARG(QString, players[0].id), Q_ARG(int, 1));
    ok &= shoot(window, file("finish-dialog"));
    QMetaObject::invokeMethod(dialog, "close");

    // A clash, as a live state kept by an older version can hold: Дмитрий (out 5th) back in
    // without the places moving, then Виктор out while four are in: Виктор and Галина both hold
    // 4th and nobody 5th.
    Player dmitry = players[4];
    dmitry.isEliminated = false;
    dmitry.eliminatedAt.reset();
    dmitry.finishPosition.reset();
    context.players().replacePlayer(dmitry);
    context.players().eliminatePlayer(players[2].id);
    QMetaObject::invokeMethod(dialog, "open");
    ok &= shoot(window, file("finish-dialog-clash"));
    QMetaObject::invokeMethod(dialog, "close");

    // Finished with the places given in the dialog's order.
    QMetaObject::invokeMethod(dialog, "open");
    const auto* rows =
        qobject_cast<const QAbstractItemModel*>(form->property("rows").value<QObject*>());
    // roleNames maps numbers to names, so the role number is found by searching for its name.
    // Without a model the loop below does not run.
    const int idRole = rows ? rows->roleNames().key("playerId") : -1;
    const int placesRole = rows ? rows->roleNames().key("places") : -1;
    // Holds the lowest place still to give. Each row takes its first button with state 0 and a
    // place not below this, so places rise down the list: after a row takes 2, the next starts at
    // 3. A row with no such button is passed over and the number stays.
    int place = 1;
    for (int i = 0; rows && i < rows->rowCount(); ++i) {
        const QModelIndex row = rows->index(i, 0);
        for (const QVariant& p : row.data(placesRole).toList()) {
            const auto button = p.value<PlaceButton>();
            if (button.state == 0 && button.place >= place) {
                QMetaObject::invokeMethod(form, "toggle",
                                          Q_ARG(QString, row.data(idRole).toString()),
                                          Q_ARG(int, button.place));
                place = button.place + 1;
                // One place for each row; without this the same player would be toggled for
                // further places.
                break;
            }
        }
    }
    QMetaObject::invokeMethod(form, "confirm");
    settle(context);

    context.frame().setActiveTab(Tab::History);
    ok &= shoot(window, file("history"));
    QQuickItem* history = findShown(window->contentItem(), QStringLiteral("historyScreen"));
    // Both finishes must have been recorded, as the lines below read the newest session and the
    // reports need the two games.
    if (!history || context.history().sessions().size() != 2) {
        std::fprintf(stderr, "the history does not hold both games\n");
        return false;
    }
    const SessionRecord& latest = context.history().sessions().front();
    // The payment and the notes are filled in before the detail is opened, so its picture has both
    // to show.
    context.history().setPlayerPayment(latest.id, latest.players[2].player.id,
                                       PaymentMethod::Cash);
    context.history().updateNotes(latest.id, QStringLiteral("Финальный стол до 03:10, без споров"));
    history->setProperty("detailId", latest.id);
    ok &= shoot(window, file("history-detail"));
    if (QQuickItem* scroller = findShown(history, QStringLiteral("sessionScroller"))) {
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() -
                                              scroller->height());
        ok &= shoot(window, file("history-detail-end"));
    }
    history->setProperty("detailId", QString());

    // The reports: this month with both games, the month before without any.
    context.frame().setActiveTab(Tab::Reports);
    ok &= shoot(window, file("reports"));
    if (QQuickItem* reports = findShown(window->contentItem(), QStringLiteral("reportsScreen"))) {
        QObject* report = reports->property("report").value<QObject*>();
        if (QQuickItem* scroller = findShown(reports, QStringLiteral("reportsScroller"))) {
            scroller->setProperty("contentY", scroller->property("contentHeight").toReal() -
                                                  scroller->height());
            ok &= shoot(window, file("reports-end"));
            // Back to the top, so that the next pictures do not start scrolled down.
            scroller->setProperty("contentY", 0);
        }
        QMetaObject::invokeMethod(report, "back");
        ok &= shoot(window, file("reports-empty"));
        // Two dates: the first chosen, the calendar of the second open.
        report->setProperty("kind", QVariant::fromValue(ReportsScreenModel::Period::Custom));
        // Taken from the hand-driven clock, not the system's, to match the dates of the staged
        // games. Three days back lies before both: the earlier game ended 27 hours and 12 minutes
        // ago by that clock.
        const QDate today = QDateTime::fromMSecsSinceEpoch(time.now()).date();
        QMetaObject::invokeMethod(report, "setCustomStart", Q_ARG(QDate, today.addDays(-3)));
        if (QQuickItem* end = findShown(reports, QStringLiteral("customEnd"))) {
            // Invoking the signal runs its handlers as a real click would.
            QMetaObject::invokeMethod(end, "clicked");
            ok &= shoot(window, file("reports-date-picker"));
            if (QObject* picker = end->findChild<QObject*>(QStringLiteral("datePicker"))) {
                // Closed so that the calendar does not linger into the settings pictures.
                QMetaObject::invokeMethod(picker, "close");
            }
        }
    }
    // Comes after both finishes because it waits for the backup each of them makes.
    ok &= shootDataCard(context, window, file, shoot);
    context.frame().setActiveTab(Tab::Timer);
    return ok;
}

}  // namespace tablemark
