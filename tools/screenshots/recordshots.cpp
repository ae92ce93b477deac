/*
 * Fills the player and staff stores with fixed sample data and drives the live window through
 * their screens, taking a shot at each stage. Both tabs are shot empty before they are filled, so
 * the stores should hold nothing on entry. Screens and dialogs are found by objectName, then
 * steered through properties and invoked methods. The manual clock is shared throughout: it dates
 * the games, and its advances between calls give the shifts their length, so a full run leaves it
 * 5 h 55 min ahead.
 */
#include "recordshots.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/appcontext.h"
#include "engine/timesource.h"
#include "records/database/playerdatabasestore.h"
#include "records/staff/staffstore.h"
#include "ui/frame/framemodel.h"

namespace tablemark {

namespace {

// Milliseconds, kept 64-bit because the oldest game lies five weeks back: 840 hours is
// 3,024,000,000 ms, too much for a signed 32-bit int.
constexpr qint64 kHour = 3'600'000;

// Searches depth first, a parent before its children. isVisible() also reflects hidden ancestors,
// so a same-named item inside a hidden screen is passed over. Returns null when nothing matches.
QQuickItem* findVisible(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible()) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findVisible(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void waitForLoads(AppContext& context) {
    // Runs the event loop so that loading can progress. Two hundred passes of at most 20 ms bound
    // the wait to about 4 seconds, after which the function returns whether or not the stores are
    // ready.
    for (int i = 0; i < 200 && !(context.database().isReady() && context.staff().isReady()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void fillDatabase(PlayerDatabaseStore& db, ManualTimeSource& time) {
    const char* names[] = {
        "Анна Коваленко", "Борис Петренко", "Виктор Шевченко", "Галина Мельник", "Дмитрий Бондар",
        "Елена Ткаченко", "Жанна Кравец",   "Захар Олийнык",  "Ирина Лысенко",  "Кирилл Руденко",
        "Лариса Марченко", "Максим Савчук",  "Надежда Гончар", "Олег Поляков",   "Павел Кузьменко",
        "Роман Левченко", "Светлана Клименко", "Тарас Павленко", "Ульяна Остапчук",
        "Фёдор Карпенко", "Христина Бойко", "Юрий Гаврилюк",  "Яна Демченко",   "Артём Ищенко",
        "Богдан Зинченко", "Вера Панченко",  "Григорий Сидоренко", "Денис Мороз",
        "<img src=x> Евгений", "Зоя Тимошенко"};
    const char* nicks[] = {"Ace", "", "Шарк", "", "Dima", "", "", "Zak", "", "Kirya"};
    // Nickname, phone, game count and results all derive from n, with no randomness, so repeated
    // runs give the same players.
    int n = 0;
    for (const char* name : names) {
        const QString nick = QString::fromUtf8(nicks[n % 10]);
        const QString phone =
            n % 3 == 0 ? QStringLiteral("+380 67 %1 %2").arg(100 + n * 7).arg(10 + n) : QString();
        const auto p = db.addDbPlayer({QString::fromUtf8(name), nick, phone,
                                       n == 0 ? QStringLiteral("Любит турбо, сидит у окна")
                                              : QString()});
        // Gives zero to five games: 7 leaves remainder 1 when divided by 6, so the count equals n
        // % 6. Player 0 has none, player 5 has five.
        for (int g = 0; g < (n * 7) % 6; ++g) {
            GameRecord r;
            r.tournamentName = g % 2 ? QStringLiteral("Пятничный турбо")
                                     : QStringLiteral("Воскресный Deepstack");
            r.date = time.now() - (g + 1) * 7 * 24 * kHour;
            // Stays within 1 to 9, so points run from 9 down to 1. For n = 3, g = 2 the place is
            // 1: prize 4200, two rebuys and one addon make 1500 spent, net 2700, 9 points.
            const qint64 place = 1 + (n + g * 3) % 9;
            r.placement = place;
            r.totalPlayers = 18;
            r.buyIn = 500;
            r.rebuys = (n + g) % 3;
            r.addons = (n + g) % 2;
            r.totalSpent = 500 + r.rebuys * 300 + r.addons * 400;
            r.prize = place == 1 ? 4200 : place == 2 ? 2500 : place == 3 ? 1500 : 0;
            r.netResult = r.prize - r.totalSpent;
            r.ratingPoints = place <= 9 ? 10 - place : 0;
            db.addGameRecord(p->id, r);
        }
        ++n;
    }
    db.adjustRating(db.dbPlayers()[3].id, 5);
    db.adjustRating(db.dbPlayers()[7].id, -2);
}

void fillStaff(StaffStore& staff, ManualTimeSource& time) {
    const auto anna = staff.addStaff({QStringLiteral("Оксана Литвин"), StaffRole::Manager,
                                      QStringLiteral("+380 50 111 22 33"), PaymentType::Daily,
                                      1500, QStringLiteral("Старший смены")});
    const auto ivan = staff.addStaff({QStringLiteral("Иван Дорошенко"), StaffRole::Admin, {},
                                      PaymentType::Hourly, 120, {}});
    const auto dealer = staff.addStaff({QStringLiteral("Марко Стельмах"), StaffRole::Dealer,
                                        QStringLiteral("067 555 44 33"), PaymentType::Hourly, 150,
                                        {}});
    staff.addStaff({QStringLiteral("Софья Ярошенко"), StaffRole::Dealer, {}, PaymentType::Hourly,
                    140, {}});
    // A closed shift with its pay, one typed by hand, then the shifts open now.
    auto shift = staff.startShift(dealer->id, QStringLiteral("Пятничный турбо"));
    // Only these advances move the clock, so this shift spans exactly 2 h 20 min.
    time.advance(2 * kHour + 20 * 60'000);
    staff.endShift(shift->id);
    shift = staff.startShift(dealer->id, QStringLiteral("Воскресный Deepstack"));
    time.advance(kHour);
    staff.endShift(shift->id, 3.5);
    shift = staff.startShift(anna->id, QStringLiteral("Пятничный турбо"));
    time.advance(kHour);
    staff.endShift(shift->id);
    staff.startShift(dealer->id, QStringLiteral("Покерный турбо"));
    staff.startShift(ivan->id, QStringLiteral("Покерный турбо"));
    // Advancing after the last two starts leaves both shifts open with 1 h 35 min already elapsed.
    time.advance(kHour + 35 * 60'000);
}

}  // namespace

bool shootRecords(AppContext& context, ManualTimeSource& time, QQuickWindow* window,
                  const std::function<QString(const char*)>& file,
                  const std::function<bool(QQuickWindow*, const QString&)>& shoot) {
    // Combined with &=, which doesn't short-circuit: a failed shot makes the result false, yet the
    // following ones are still taken.
    bool ok = true;
    waitForLoads(context);
    context.frame().setActiveTab(Tab::Database);
    ok &= shoot(window, file("database-empty"));
    fillDatabase(context.database(), time);
    ok &= shoot(window, file("database"));
    QQuickItem* screen = findVisible(window->contentItem(), QStringLiteral("databaseScreen"));
    if (!screen) {
        return false;
    }
    QObject* list = screen->property("list").value<QObject*>();
    list->setProperty("leaderboard", true);
    ok &= shoot(window, file("database-leaderboard"));
    // Switched back so that the leaderboard mode doesn't carry over into the shots that follow.
    list->setProperty("leaderboard", false);
    screen->setProperty("detailId", context.database().dbPlayers()[3].id);
    ok &= shoot(window, file("database-detail"));
    screen->setProperty("detailId", QString());
    if (QObject* dialog = screen->findChild<QObject*>(QStringLiteral("addDbPlayerDialog"))) {
        QMetaObject::invokeMethod(dialog, "openForAdd");
        ok &= shoot(window, file("database-add-dialog"));
        QMetaObject::invokeMethod(dialog, "close");
    }

    context.frame().setActiveTab(Tab::Staff);
    ok &= shoot(window, file("staff-empty"));
    fillStaff(context.staff(), time);
    // Leaving the tab and returning makes the staff screen be entered again with the filled store.
    // The lookup has to come after this, so that it finds the screen now shown.
    context.frame().setActiveTab(Tab::Timer);
    context.frame().setActiveTab(Tab::Staff);
    ok &= shoot(window, file("staff"));
    screen = findVisible(window->contentItem(), QStringLiteral("staffScreen"));
    if (!screen) {
        return false;
    }
    // Dialogs are looked up under the screen shown: a screen left behind may not be gone yet.
    if (QObject* dialog = screen->findChild<QObject*>(QStringLiteral("endShiftDialog"))) {
        // front() needs an open shift; fillStaff leaves two.
        const QString open = context.staff().getActiveShifts().front().id;
        // Called on the screen, not the dialog, with the id wrapped as QVariant, the type untyped
        // QML function parameters have when invoked from C++.
        QMetaObject::invokeMethod(screen, "endShift", Q_ARG(QVariant, open));
        ok &= shoot(window, file("staff-end-shift"));
        QMetaObject::invokeMethod(dialog, "close");
    }
    if (QObject* dialog = screen->findChild<QObject*>(QStringLiteral("staffDialog"))) {
        QMetaObject::invokeMethod(dialog, "openForAdd");
        ok &= shoot(window, file("staff-add-dialog"));
        QMetaObject::invokeMethod(dialog, "close");
    }
    screen->setProperty("detailId", context.staff().staff()[2].id);
    ok &= shoot(window, file("staff-detail"));
    screen->setProperty("detailId", QString());
    context.frame().setActiveTab(Tab::Timer);
    return ok;
}

}  // namespace tablemark
