// Renders the main window in its typical states, in Russian and in English, to PNG files, so the
// look can be checked without a display.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QGuiApplication>
#include <QQuickItem>
#include <QKeyEvent>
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
#include "engine/prizes/prizepool.h"
#include "ui/frame/framemodel.h"
#include "ui/prizes/prizesscreenmodel.h"
#include "finishshots.h"
#include "journalshots.h"
#include "recordshots.h"

// A statically linked QML plugin is dropped by the linker unless something refers to it; this
// macro is that reference, and without it the module's types could not be found at run time.
Q_IMPORT_QML_PLUGIN(TablemarkPlugin)

using namespace tablemark;

namespace {

// In milliseconds, the unit given to time.advance and skipToLevel: 7 * kMinute + 12'000 is 7 min
// 12 s, or 432,000.
constexpr qint64 kMinute = 60'000;

// Lets the window catch up with the changes just made. Handling one batch of events can post
// another, such as a layout after a resize, so it goes round ten times. A round ends early when
// nothing is pending, which keeps the total near 200 ms at most.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// An item by object name among the visible items under `root` (list rows and popups included).
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    // Visibility here is the effective one: an item inside a hidden parent counts as hidden, so a
    // tab that is not showing yields nothing. Switch to the tab before searching it.
    if (root->objectName() == name && root->isVisible()) {
        return root;
    }
    // Depth first, so with a repeated name the earliest match in the tree wins. Rows repeat their
    // button names, which is why callers search within one row.
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// An evening's field of twelve: paid by cash and card, some owing, rebuys, add-ons, a bonus, a
// side sale, a comment, knockouts, and three out with their places.
void seatTwelvePlayers(PlayersStore& players) {
    // Starts from an empty list, so that id(0) below is the first name added and id(11) the last.
    players.resetPlayers();
    const char* names[] = {"Анна Коваленко", "Борис", "Виктор Олександрович Шевченко-Мельник",
                           "Галина", "Дмитрий", "Елена", "Жанна", "Захар", "Ирина", "Кирилл",
                           "Лариса", "Максим"};
    for (const char* name : names) {
        players.addPlayer(QString::fromUtf8(name));
    }
    // Looks the id up by position on each call. This needs the list to keep its order through the
    // payments and knockouts that follow.
    const auto id = [&](int i) { return players.players()[static_cast<std::size_t>(i)].id; };
    players.addRebuy(id(0));
    players.addRebuy(id(0));
    players.addAddon(id(0));
    players.addPayment(id(0), 400, QStringLiteral("cash"));  // the buy-in and a rebuy
    players.addPayment(id(0), 400, QStringLiteral("card"));  // the rest later, by card
    players.addPayment(id(1), 200, QStringLiteral("cash"));
    players.setBonusChips(id(1), 5000);
    players.addRebuy(id(2));
    players.addPayment(id(2), 200, QStringLiteral("cash"));
    players.addExtra(id(3), Extra{SideSaleCategory::Drinks, 85});
    players.addPayment(id(3), 200, QStringLiteral("card"));
    players.setComment(id(4), QStringLiteral("Сидит у окна, просил позвать в 23:00"));
    players.addBountyWin(id(5));
    players.addBountyWin(id(5));
    players.addPayment(id(6), 200, QStringLiteral("cash"));
    players.addAddon(id(7));
    // Кирилл, Лариса and Максим pay first and then go out in that order, which leaves nine of the
    // twelve in play.
    for (int i : {9, 10, 11}) {
        players.addPayment(id(i), 200, QStringLiteral("cash"));
        players.eliminatePlayer(id(i));
    }
}

// Saves the window as it looks once pending events are handled. A failure is reported and
// returned, not fatal: callers gather it with ok &= and go on, so one bad picture does not cost
// the rest and still shows in the exit code.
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


// A picture for the projector background card: a dark gradient as a PNG data URL.
QString samplePicture() {
    QImage image(480, 270, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The channels stay within 255 over the whole picture: the top left is (20, 60, 90)
            // and the bottom right, at x 479 and y 269, is (99, 127, 183) after integer division.
            image.setPixel(x, y, qRgb(20 + x / 6, 60 + y / 4, 90 + (x + y) / 8));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The image is written to memory, where there is no file name to take the format from, so it
    // has to be named.
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A template so that main's lambda can be passed as it is. Failures go into the caller's ok, which
// is only ever turned off here, so earlier failures are kept.
template <class FileName>
void shootBlinds(AppContext& context, TournamentStore& tournament, QQuickWindow* window,
                 const FileName& file, bool& ok) {
    tournament.setLevels(tournament.defaultStructure());
    tournament.updateConfig([](TournamentConfig& c) {
        c.rebuyTypes = {{QStringLiteral("t1"), QStringLiteral("Ребай"), 200, 15000, false},
                        {QStringLiteral("t2"), QStringLiteral("Двойной ребай"), 400, 30000, false},
                        {QStringLiteral("t3"), QStringLiteral("Адд-он"), 300, 20000, true}};
        c.backgroundImage = samplePicture();
        c.bountyEnabled = true;
    });
    // At least two templates must be saved here, because the load dialog further down uses
    // customTemplates[1].
    for (const char* name : {"Пятничный турбо", "Воскресный Main Event с гарантией", "Deepstack"}) {
        tournament.saveCustomTemplate(QString::fromUtf8(name));
    }
    context.frame().setActiveTab(Tab::Blinds);
    ok &= shoot(window, file("blinds-settings"));

    // Looked up only after the tab has been shown and drawn, since findItem skips hidden items.
    // The remaining shots build on these two, so without them the function ends here.
    QQuickItem* scroller = findItem(window->contentItem(), QStringLiteral("blindsScroller"));
    QQuickItem* card = findItem(window->contentItem(), QStringLiteral("structureCard"));
    if (!scroller || !card) {
        std::fprintf(stderr, "no structure card\n");
        ok = false;
        return;
    }
    const auto scrollTo = [&](QQuickItem* item) {
        // The scroller's first child is its moving content. A position measured inside that does
        // not depend on how far the view is scrolled now, so it can be used directly as contentY
        // to bring the item to the top.
        scroller->setProperty("contentY",
                              item->mapToItem(scroller->childItems().first(), {0, 0}).y());
    };
    if (QQuickItem* types = findItem(window->contentItem(), QStringLiteral("rebuyTypesCard"))) {
        scrollTo(types);
        ok &= shoot(window, file("blinds-types-background"));
    }
    scrollTo(card);
    ok &= shoot(window, file("blinds-structure"));

    // The object behind the card that handles dragging. Its methods are called by name at run
    // time, so a renamed method or a changed argument type is not caught by the compiler.
    auto* editor = card->property("structure").value<QObject*>();
    if (QQuickItem* row = findItem(card, QStringLiteral("levelRow3"))) {
        row->setProperty("editing", 1);
        ok &= shoot(window, file("blinds-row-edit"));
        // Editing is ended before the drag is drawn, so the two states do not appear in one
        // picture.
        row->setProperty("editing", -1);
    }
    // The drag is held in mid-air for the picture: row 2 is picked up and hovers at 2.4, a
    // fractional position. It is then cancelled, not dropped.
    QMetaObject::invokeMethod(editor, "pickUp", Q_ARG(int, 2));
    QMetaObject::invokeMethod(editor, "hover", Q_ARG(double, 2.4));
    ok &= shoot(window, file("blinds-drag"));
    QMetaObject::invokeMethod(editor, "cancelDrag");

    if (QObject* save = window->findChild<QObject*>(QStringLiteral("saveTemplateDialog"))) {
        QMetaObject::invokeMethod(save, "open");
        // The dialog gets time to run its opening steps before the field is filled, so the sample
        // name is the last thing written to it.
        settle();
        if (QObject* field = window->findChild<QObject*>(QStringLiteral("templateNameField"))) {
            field->setProperty("text", QStringLiteral("Турбо на 30 игроков"));
        }
        ok &= shoot(window, file("blinds-save-template"));
        QMetaObject::invokeMethod(save, "close");
    }
    tournament.updateCustomTemplate(tournament.state().customTemplates[1].id);
    if (QObject* load = window->findChild<QObject*>(QStringLiteral("loadTemplateDialog"))) {
        // A function written in QML takes its arguments as QVariant, so the id is wrapped in one
        // for the call to match.
        QMetaObject::invokeMethod(load, "ask",
                                  Q_ARG(QVariant, tournament.state().customTemplates[1].id));
        ok &= shoot(window, file("blinds-load-template"));
        QMetaObject::invokeMethod(load, "close");
    }

    context.frame().setGameMode(GameMode::Cash);
    ok &= shoot(window, file("blinds-cash"));
    context.frame().setGameMode(GameMode::Tournament);
    // Takes back the rebuy types, background and bounty set at the top, so they do not show in
    // later shots. The default levels and the saved templates stay.
    tournament.updateConfig([](TournamentConfig& c) {
        c.rebuyTypes.clear();
        c.backgroundImage.clear();
        c.bountyEnabled = false;
    });
}

// The room's window in the states a room sees, at 1920 × 1080 and 1280 × 720 (the readability
// test draws them at 3840 × 2160 too).
void shootProjector(AppContext& context, ManualTimeSource& time, const QString& outDir, bool& ok) {
    TournamentStore& tournament = context.tournament();
    TimerStore& timer = context.timer();
    // Sets the mode itself because main switches to Cash before its last shots and does not switch
    // back.
    context.frame().setGameMode(GameMode::Tournament);
    context.settings().setProjectorOpen(true);
    context.windows().openProjector(ProjectorMode::Mode::Fullscreen);
    // Asked for after openProjector, which is the call that should have made it.
    QQuickWindow* window = context.windows().projectorWindow();
    if (!window) {
        std::fprintf(stderr, "no projector window\n");
        ok = false;
        return;
    }
    const auto at = [&](int index, qint64 remainingMs) {
        // The index counts rows from 0, breaks and registration rows included, and the time is
        // what is left on that row: at(6, 42'000) is the seventh row with 42 s to go.
        timer.skipToLevel(index, remainingMs);
    };
    const auto shootBoth = [&](const char* name) {
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
            // The projector was opened full screen, where a new size would not hold, so it becomes
            // a normal window first. The extra settling gives the resize and the layout that
            // follows it time to finish before shoot settles once more.
            window->showNormal();
            window->resize(size);
            settle();
            settle();
            ok &= shoot(window, outDir + QStringLiteral("/projector-%1-%2.png")
                                             .arg(QString::fromLatin1(name))
                                             .arg(size.width()));
        }
    };
    seatTwelvePlayers(context.players());
    tournament.setLevels(tournament.defaultStructure());
    tournament.updateConfig([](TournamentConfig& c) {
        c.name = QStringLiteral("Пятничный турнир");
        c.rebuyTypes = {{QStringLiteral("t1"), QStringLiteral("Ребай"), 200, 15000, false},
                        {QStringLiteral("t3"), QStringLiteral("Адд-он"), 300, 20000, true}};
    });
    at(6, 7 * kMinute + 12'000);
    shootBoth("level");
    // The half-screen and picture-in-picture shapes of the same moment.
    for (const QSize size : {QSize(960, 1080), QSize(480, 270)}) {
        // Already a normal window after shootBoth, so a resize is enough. The file name carries
        // both sides, as in projector-level-960x1080.png.
        window->resize(size);
        settle();
        settle();
        ok &= shoot(window, outDir + QStringLiteral("/projector-level-%1x%2.png")
                                         .arg(size.width())
                                         .arg(size.height()));
    }
    at(4, 6 * kMinute);
    shootBoth("break");
    // Two stages of the countdown: 42 s falls between a minute and half a minute, 17 s inside the
    // last half minute.
    at(6, 42'000);
    shootBoth("warning");
    at(6, 17'000);
    shootBoth("alarm");
    // Stopped by the floor, with a line for the room, in the room's other languages.
    at(6, 7 * kMinute + 12'000);
    // handleStart works as a toggle: the first call starts the clock and the second, a second
    // later, pauses it. This gives a clock stopped in mid-level, not one that was never started.
    context.clock().handleStart();
    time.advance(1'000);
    context.clock().handleStart();
    context.settings().setRoomMessage(QStringLiteral("Колор-ап на перерві: фішки по 25 знімаємо"));
    shootBoth("paused-message");
    context.settings().setRoomLanguage(QStringLiteral("en"));
    shootBoth("paused-message-en");
    context.settings().setRoomLanguage(QStringLiteral("uk"));
    // Only the message is cleared; the room language stays at uk for the shots that follow.
    context.settings().setRoomMessage(QString());
    // Registration: a close row at position 6; counting before it, closed after it.
    std::vector<Level> levels = tournament.defaultStructure();
    // Rows 0 to 5 keep their index and the old row 6 becomes 7. So at(2) is before the close,
    // at(6) is on it and at(8) is past it.
    levels.insert(levels.begin() + 6, Level{QStringLiteral("close"), LevelType::RegistrationClose,
                                            0, 0, 0, 60, QStringLiteral("Закриття")});
    tournament.setLevels(levels);
    at(2, 3 * kMinute);
    shootBoth("late-registration");
    at(6, 40'000);
    shootBoth("registration-close");
    at(8, 9 * kMinute);
    shootBoth("registration-closed");
    tournament.updateConfig([](TournamentConfig& c) { c.guarantee = 10000; });
    shootBoth("guarantee");
    context.prizesScreen().finalize();
    shootBoth("prizes");
    // Reopens the payouts right after the picture, so the background shot is not taken with them
    // finalized.
    context.prizesScreen().editPayouts();
    tournament.updateConfig([](TournamentConfig& c) {
        c.guarantee = 0;
        c.backgroundImage = samplePicture();
    });
    shootBoth("background");
    tournament.updateConfig([](TournamentConfig& c) {
        c.backgroundImage.clear();
        c.rebuyTypes.clear();
        c.name = QStringLiteral("Покерный турнир");
    });
    tournament.setLevels(tournament.defaultStructure());
    context.frame().setGameMode(GameMode::Cash);
    // main has already run this clock, so it is reset to make the times below count from zero.
    context.cashClock().handleReset();
    context.cashClock().handleStart();
    time.advance(47 * kMinute + 13'000);
    // Moving the manual time does not update the clock by itself; frame() makes it take in the new
    // time, so it comes between each advance and its shot.
    context.cashClock().frame();
    shootBoth("cash-playing");
    // Adds to the earlier 47:13, so the break is drawn 125 min 13 s after the start.
    time.advance(78 * kMinute);
    context.cashClock().frame();
    shootBoth("cash-break");
    context.cashClock().handleReset();
    context.frame().setGameMode(GameMode::Tournament);
    // The window pointer taken above must not be used after this call.
    context.windows().closeProjector();
    context.settings().setProjectorOpen(false);
}

}  // namespace

// Goes through the whole set of shots four times, for two window sizes in two languages. Within a
// run the order matters, because steps build on the players, levels and clock left by earlier
// ones. The exit code is 0 only if nothing failed; a missed shot lets the run go on, while a main
// window that cannot be shown ends it at once.
int main(int argc, char* argv[]) {
    // Qt Quick picks its renderer when the first window is made, so this has to be set earlier.
    // The software renderer needs no graphics card.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    // Digit grouping as on a club's machine.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Without an argument the pictures go to a screenshots folder under the current directory.
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(outDir);

    bool ok = true;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)})
    for (const char* language : {"ru", "en"}) {
        const QString lang = QString::fromLatin1(language);
        // A new folder for each run keeps stored data from carrying over. It is declared before
        // the context, so it is destroyed after it and the files are not removed while the context
        // still exists.
        QTemporaryDir data;
        // Kept on request: the files an evening writes serve as samples of the stored formats.
        if (qEnvironmentVariableIsSet("TABLEMARK_KEEP_DATA")) {
            data.setAutoRemove(false);
            std::printf("data: %s\n", qPrintable(data.path()));
        }
        auto clock = std::make_unique<ManualTimeSource>();
        // Taken before the pointer is moved into the context. The move hands over ownership but
        // leaves the object where it is, so the reference holds for as long as the context keeps
        // the time source.
        ManualTimeSource& time = *clock;
        AppContext context(data.path(), std::move(clock));
        // Set before the window is made, so it is built in this language from the start.
        context.language().setLang(lang);
        if (const QString error = context.showMainWindow(); !error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        QQuickWindow* window = context.windows().mainWindow();
        window->resize(size);
        const auto file = [&](const char* name) {
            // The name, language and width keep the four runs from overwriting each other:
            // timer-running-ru-1280.png and timer-running-en-1920.png, for example.
            return outDir + QStringLiteral("/%1-%2-%3.png")
                                .arg(QString::fromLatin1(name), lang)
                                .arg(size.width());
        };
        const auto popup = [&](const char* name, const char* method) {
            // Dialogs are objects rather than visual items, and a closed one is not visible, so
            // they are searched for with findChild and not with findItem.
            if (QObject* dialog = window->findChild<QObject*>(QString::fromLatin1(name))) {
                QMetaObject::invokeMethod(dialog, method);
            }
        };
        // A dialog opened over the screen as it stands.
        const auto shootDialog = [&](const char* dialog, const char* name) {
            popup(dialog, "open");
            ok &= shoot(window, file(name));
            popup(dialog, "close");
        };
        // A row's editor or menu, opened by pressing its button as a click would.
        const auto shootRowPopup = [&](const QString& row, const char* button, const char* editor,
                                       const char* name) {
            // The button must be visible to be pressed, so findItem looks for it inside the row.
            // The editor is still closed at this point and is found through the object tree.
            QQuickItem* item = findItem(window->contentItem(), row);
            QQuickItem* pressed = item ? findItem(item, QString::fromLatin1(button)) : nullptr;
            QObject* opened = item ? item->findChild<QObject*>(QString::fromLatin1(editor)) : nullptr;
            if (!pressed || !opened) {
                std::fprintf(stderr, "no %s in %s\n", button, qPrintable(row));
                ok = false;
                return;
            }
            // Emits the button's own signal, so its handler runs without a mouse event or a
            // position to aim at.
            QMetaObject::invokeMethod(pressed, "clicked");
            ok &= shoot(window, file(name));
            QMetaObject::invokeMethod(opened, "close");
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
        // Three steps on from the first row lead to index 3, the fourth level.
        for (int i = 0; i < 3; ++i) {
            context.clock().handleNext();
        }
        context.clock().handleStart();
        // 7:48 has been played. The step to the last minute below takes 7:12 as the time left,
        // which makes this a level of 15 minutes.
        time.advance(7 * kMinute + 48'000);
        context.clock().frame();
        ok &= shoot(window, file("timer-running"));

        // Paused there, with the reset confirmation over it.
        context.clock().handleStart();
        ok &= shoot(window, file("timer-paused"));
        shootDialog("resetConfirm", "confirm-reset");
        shootDialog("modeConfirm", "confirm-mode");
        // Running again; while paused, the advances below would not count the level down.
        context.clock().handleStart();

        // The last minute, then the last half minute.
        time.advance(7 * kMinute + 12'000 - 50'000);
        // The advance was 7:12 less 50 s, that is 6:22, which leaves 50 s. The 25 s that come next
        // leave 25 s, inside the last half minute.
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
        // With a break of ten minutes, 9:35 leaves 25 s on the clock.
        time.advance(9 * kMinute + 35'000);
        context.clock().frame();
        ok &= shoot(window, file("timer-break"));

        // On a registration-close row, paused.
        context.clock().handleStart();
        Level marker{QStringLiteral("reg"), LevelType::RegistrationClose, 0, 0, 0, 60,
                     QStringLiteral("reg")};
        // A copy, which with the extra row at index 6 is put back twice later: after the empty
        // structure and before the cash shots.
        std::vector<Level> levels = tournament.levels();
        levels.insert(levels.begin() + 6, marker);
        tournament.setLevels(levels);
        context.timer().skipToLevel(6, 45'000);
        ok &= shoot(window, file("timer-regclose"));

        // No structure at all.
        tournament.setLevels({});
        ok &= shoot(window, file("timer-empty"));

        // The players screen: the list, registration closed, the menu and each row editor.
        tournament.setLevels(levels);
        // The first row lies before the registration row at index 6, so the player list is drawn
        // with registration open.
        context.timer().skipToLevel(0, 20 * kMinute);
        tournament.updateConfig([](TournamentConfig& c) {
            c.bountyEnabled = true;
            c.rebuyTypes = {RebuyType{QStringLiteral("r1"), QStringLiteral("Ребай"), 200, 15000, false},
                            RebuyType{QStringLiteral("r2"), QStringLiteral("Двойной ребай"), 400, 30000, false},
                            RebuyType{QStringLiteral("a1"), QStringLiteral("Адд-он"), 300, 20000, true}};
        });
        seatTwelvePlayers(context.players());
        context.frame().setActiveTab(Tab::Players);
        ok &= shoot(window, file("players"));
        // The keyboard's ring: Tab through the sidebar and the page's buttons to the first
        // player's row.
        window->contentItem()->forceActiveFocus();
        // The count of 21 fits the present order of focusable controls; adding or removing one
        // ahead of the list moves the ring off the first row. sendEvent delivers at once and does
        // not take ownership, so the events can live on the stack.
        for (int i = 0; i < 21; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &press);
            QCoreApplication::sendEvent(window, &release);
        }
        ok &= shoot(window, file("players-keyboard-focus"));
        // Enter on a row: the menu of its actions with their keys, kept inside the window.
        if (QQuickItem* row = findItem(window->contentItem(), QStringLiteral("playerRow_Дмитрий"))) {
            row->forceActiveFocus();
            QMetaObject::invokeMethod(row, "openMenu");
            ok &= shoot(window, file("players-row-menu"));
            if (QObject* menu = row->findChild<QObject*>(QStringLiteral("actionsMenu"))) {
                QMetaObject::invokeMethod(menu, "close");
            }
        } else {
            std::fprintf(stderr, "no row to open the menu of\n");
            ok = false;
        }
        window->contentItem()->forceActiveFocus();
        // A row's object name ends in the player's name, so it has to match the spelling in
        // seatTwelvePlayers.
        const QString anna = QStringLiteral("playerRow_Анна Коваленко");
        shootRowPopup(anna, "purchaseButton", "purchaseMenu", "players-purchase-menu");
        shootRowPopup(anna, "bonusButton", "bonusEditor", "players-bonus-editor");
        shootRowPopup(anna, "extraButton", "extraEditor", "players-extra-editor");
        shootRowPopup(QStringLiteral("playerRow_Дмитрий"), "commentButton", "commentEditor",
                      "players-comment-editor");
        shootDialog("bulkDialog", "players-bulk-dialog");
        // The command palette with a few letters typed: the players it would put out, and the
        // one already out greyed with the reason.
        if (QObject* loader = window->findChild<QObject*>(QStringLiteral("paletteLoader"))) {
            // The dialog does not exist until its loader is active, so this must come before the
            // search for it.
            loader->setProperty("active", true);  // as Ctrl+K does: made, then opened
        }
        if (QObject* palette = window->findChild<QObject*>(QStringLiteral("paletteDialog"))) {
            QMetaObject::invokeMethod(palette, "open");
            // Commands are searched in the language of the interface, so the typed letters differ
            // between the runs.
            const QString typed = lang == QLatin1String("en") ? QStringLiteral("out")
                                                              : QStringLiteral("выбыл");
            if (QObject* field = palette->findChild<QObject*>(QStringLiteral("paletteQuery"))) {
                field->setProperty("text", typed);
            }
            // Text set from code does not count as typing for a QML field, so the query is also
            // given to the palette's model directly.
            palette->property("palette").value<QObject*>()->setProperty("query", typed);
            ok &= shoot(window, file("players-palette"));
            QMetaObject::invokeMethod(palette, "close");
        } else {
            std::fprintf(stderr, "no command palette\n");
            ok = false;
        }
        shootDialog("clearAllConfirm", "players-clear-all");
        // Index 7 is the first row after the registration row, so registration is now closed.
        context.timer().skipToLevel(7, 20 * kMinute);
        ok &= shoot(window, file("players-registration-closed"));
        context.players().resetPlayers();
        ok &= shoot(window, file("players-empty"));

        // The prizes screen with a guarantee not yet covered, before and after finalising.
        seatTwelvePlayers(context.players());
        tournament.updateConfig([](TournamentConfig& c) {
            c.clubPercent = 10;
            c.guarantee = 5000;
        });
        tournament.setPayoutStructure(*payoutRowFor(5));
        context.frame().setActiveTab(Tab::Prizes);
        ok &= shoot(window, file("prizes"));
        context.prizesScreen().finalize();
        ok &= shoot(window, file("prizes-finalized"));
        // Undoes the finalized state before the screens that follow.
        context.prizesScreen().editPayouts();
        context.frame().setActiveTab(Tab::Timer);

        // The tournament tab: settings, three rebuy types, a background, three templates and
        // the structure with a row in edit, a drag, and the two template dialogs.
        shootBlinds(context, tournament, window, file, ok);
        context.frame().setActiveTab(Tab::Timer);
        ok &= shootJournal(context, time, window, file, shoot);

        // The settings screen: a custom sound loaded and the projector open; then sound and
        // voice off.
        context.settings().setCustomSoundDataUrl(QStringLiteral("data:audio/wav;base64,UklGRg=="));
        context.settings().setProjectorOpen(true);
        context.frame().setActiveTab(Tab::Settings);
        ok &= shoot(window, file("settings-custom-sound"));
        // The currency list opened: the dark theme's drop-down.
        if (QQuickItem* list = findItem(window->contentItem(), QStringLiteral("currencySelectList"))) {
            // A drop-down keeps its popup in a property, so it is taken from there instead of
            // being searched for by name.
            QObject* popup = list->property("popup").value<QObject*>();
            QMetaObject::invokeMethod(popup, "open");
            ok &= shoot(window, file("settings-currency-list"));
            QMetaObject::invokeMethod(popup, "close");
        } else {
            std::fprintf(stderr, "no currency list\n");
            ok = false;
        }
        if (QQuickItem* scroller = findItem(window->contentItem(), QStringLiteral("settingsScroller"))) {
            // A jump far down first, then the exact end from the contentHeight read after it. The
            // last position is the content height less the view's: 1800 in a view of 800 gives
            // 1000.
            scroller->setProperty("contentY", 10000);
            scroller->setProperty("contentY", scroller->property("contentHeight").toReal() -
                                                  scroller->height());
            ok &= shoot(window, file("settings-voice-projector"));
            scroller->setProperty("contentY", 0);
        }
        context.settings().setSoundEnabled(false);
        context.settings().setSpeechEnabled(false);
        ok &= shoot(window, file("settings-sound-voice-off"));
        // Sound and voice go back on and the projector setting off, so that the later shots do not
        // inherit this screen's state.
        context.settings().setSoundEnabled(true);
        context.settings().setSpeechEnabled(true);
        context.settings().setSoundPreset(SoundPreset::Chime);
        context.settings().setProjectorOpen(false);
        context.frame().setActiveTab(Tab::Timer);

        // Cash game, playing and then on a break.
        tournament.setLevels(levels);
        context.frame().setGameMode(GameMode::Cash);
        tournament.updateCashConfig([](CashConfig& c) { c.rake = 5; });
        context.cashClock().handleStart();
        time.advance(47 * kMinute + 13'000);
        context.cashClock().frame();
        ok &= shoot(window, file("cash-playing"));
        // Counted on top of the 47:13 already played, 125 min 13 s in all.
        time.advance(78 * kMinute);
        context.cashClock().frame();
        ok &= shoot(window, file("cash-break"));

        ok &= shootRecords(context, time, window, file, shoot);
        ok &= shootFinishing(context, time, window, file, shoot);

        // Projector pictures carry neither the language nor the main window's size in their names,
        // so further runs would only overwrite them; one run of the four is enough.
        if (lang == QLatin1String("ru") && size.width() == 1920) {
            shootProjector(context, time, outDir, ok);
        }
        // The windows go while the context they show is still alive; it is destroyed at the end of
        // this pass, followed by the data folder.
        context.windows().destroyWindows();
    }
    return ok ? 0 : 1;
}
