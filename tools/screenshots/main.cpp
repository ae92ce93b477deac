// Renders the main window in its typical states, in Russian and in English, to PNG files, so the
// look can be checked without a display.
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "app/appcontext.h"
#include "engine/clock/cashclock.h"
#include "engine/clock/clockcontroller.h"
#include "engine/settings/languagestore.h"
#include "engine/players/playersstore.h"
#include "engine/settings/settingsstore.h"
#include "engine/clock/timerstore.h"
#include "engine/structure/tournamentstore.h"
#include "host/windowmanager.h"
#include "ui/frame/framemodel.h"

Q_IMPORT_QML_PLUGIN(TablemarkPlugin)

using namespace tablemark;

namespace {

constexpr qint64 kMinute = 60'000;

void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool shoot(QQuickWindow* window, const QString& path) {
    settle();
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outDir);

    bool ok = true;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)})
    for (const char* language : {"ru", "en"}) {
        const QString lang = QString::fromLatin1(language);
        QTemporaryDir data;
        auto clock = std::make_unique<ManualTimeSource>();
        ManualTimeSource& time = *clock;
        AppContext context(data.path(), std::move(clock));
        context.language().setLang(lang);
        if (const QString error = context.showMainWindow(); !error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        QQuickWindow* window = context.windows().mainWindow();
        window->resize(size);
        const auto file = [&](const char* name) {
            return outDir + QStringLiteral("/%1-%2-%3.png")
                                .arg(QString::fromLatin1(name), lang)
                                .arg(size.width());
        };
        const auto popup = [&](const char* name, const char* method) {
            if (QObject* dialog = window->findChild<QObject*>(QString::fromLatin1(name))) {
                QMetaObject::invokeMethod(dialog, method);
            }
        };

        for (const char* name : {"Анна", "Борис", "Виктор", "Галина", "Дмитрий", "Елена"}) {
            context.players().addPlayer(QString::fromUtf8(name));
        }
        context.players().addRebuy(context.players().players()[0].id);
        context.players().addRebuy(context.players().players()[0].id);
        context.players().setBonusChips(context.players().players()[0].id, 5000);

        // Running at the fourth level, 7:12 into it.
        TournamentStore& tournament = context.tournament();
        context.clock().handleReset();
        for (int i = 0; i < 3; ++i) {
            context.clock().handleNext();
        }
        context.clock().handleStart();
        time.advance(7 * kMinute + 48'000);
        context.clock().frame();
        ok &= shoot(window, file("timer-running"));

        // Paused there, with the reset confirmation over it.
        context.clock().handleStart();
        ok &= shoot(window, file("timer-paused"));
        popup("resetConfirm", "open");
        ok &= shoot(window, file("confirm-reset"));
        popup("resetConfirm", "close");
        popup("modeConfirm", "open");
        ok &= shoot(window, file("confirm-mode"));
        popup("modeConfirm", "close");
        context.clock().handleStart();

        // The last minute, then the last half minute.
        time.advance(7 * kMinute + 12'000 - 50'000);
        context.clock().frame();
        ok &= shoot(window, file("timer-last-minute"));
        time.advance(25'000);
        context.clock().frame();
        ok &= shoot(window, file("timer-last-30s"));

        // The ICM dialog over it.
        QObject* icm = window->findChild<QObject*>(QStringLiteral("icmDialog"));
        if (icm) {
            QMetaObject::invokeMethod(icm, "open");
            ok &= shoot(window, file("icm-dialog"));
            QMetaObject::invokeMethod(icm, "close");
        }

        // On the first break, in its last half minute.
        context.clock().handleNext();
        time.advance(9 * kMinute + 35'000);
        context.clock().frame();
        ok &= shoot(window, file("timer-break"));

        // On a registration-close row, paused.
        context.clock().handleStart();
        Level marker{QStringLiteral("reg"), LevelType::RegistrationClose, 0, 0, 0, 60,
                     QStringLiteral("reg")};
        std::vector<Level> levels = tournament.levels();
        levels.insert(levels.begin() + 6, marker);
        tournament.setLevels(levels);
        context.timer().skipToLevel(6, 45'000);
        ok &= shoot(window, file("timer-regclose"));

        // No structure at all.
        tournament.setLevels({});
        ok &= shoot(window, file("timer-empty"));

        // Cash game, playing and then on a break.
        tournament.setLevels(levels);
        context.frame().setGameMode(GameMode::Cash);
        tournament.updateCashConfig([](CashConfig& c) { c.rake = 5; });
        context.cashClock().handleStart();
        time.advance(47 * kMinute + 13'000);
        context.cashClock().frame();
        ok &= shoot(window, file("cash-playing"));
        time.advance(78 * kMinute);
        context.cashClock().frame();
        ok &= shoot(window, file("cash-break"));

        context.windows().destroyWindows();
    }
    return ok ? 0 : 1;
}
