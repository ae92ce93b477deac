#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QDebug>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/appcontext.h"
#include "engine/text/stringtable.h"
#include "host/appconfig.h"
#include "host/datadirectory.h"
#include "host/instancelock.h"
#include "host/quitsignals.h"
#include "host/renderchoice.h"
#include "host/windowmanager.h"
#include "ui/components/iconprovider.h"

Q_IMPORT_QML_PLUGIN(TablemarkPlugin)

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "tablemark: %s\n", qPrintable(message));
    return 1;
}

// Another copy works on `dataDir`: says so on stderr and in a small window (in both languages,
// since the chosen one is in the other copy's keeping), and ends without touching the folder.
int refuseSecondCopy(const QString& dataDir, int quitAfterMs) {
    const auto& ru = tablemark::StringTable::russian();
    const auto& en = tablemark::StringTable::english();
    const QString key = QStringLiteral("saving.alreadyRunning");
    const QString english = en.text(key).arg(dataDir);
    std::fprintf(stderr, "tablemark: %s\n", qPrintable(english));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    tablemark::IconProvider::install(engine);
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/Tablemark/frame/AlreadyRunningWindow.qml")));
    const QString close = QStringLiteral("saving.close");
    const std::unique_ptr<QObject> window(component.createWithInitialProperties(
        {{QStringLiteral("message"), ru.text(key).arg(dataDir) + QStringLiteral("\n\n") + english},
         {QStringLiteral("closeText"), ru.text(close) + QStringLiteral(" · ") + en.text(close)}}));
    if (auto* shown = qobject_cast<QQuickWindow*>(window.get())) {
        if (const QScreen* screen = shown->screen()) {
            QRect frame(QPoint(), shown->size());
            frame.moveCenter(screen->availableGeometry().center());
            shown->setPosition(frame.topLeft());
        }
        shown->show();
        if (quitAfterMs >= 0) {
            QTimer::singleShot(quitAfterMs, shown, &QQuickWindow::close);
        }
        QGuiApplication::exec();
    }
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QString::fromUtf8(tablemark::appconfig::kProductName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(tablemark::appconfig::kVersion));

    // The command line is read before the application connects to a display, so that --help,
    // --version and a mistyped option answer in a terminal without one.
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                 QStringLiteral("Close the main window after <ms> milliseconds."),
                                 QStringLiteral("ms"));
    options.addOption(quitAfter);
    QCommandLineOption startClock(QStringLiteral("start-clock"),
                                  QStringLiteral("Start the clock once the window is open."));
    options.addOption(startClock);
    QCommandLineOption openProjector(QStringLiteral("open-projector"),
                                     QStringLiteral("Open the projector window full screen."));
    options.addOption(openProjector);
    QCommandLineOption serve(
        QStringLiteral("serve"),
        QStringLiteral(
            "Show the room and the phone remote on the local network's browsers from <port> "
            "(and keep it on)."),
        QStringLiteral("port"));
    options.addOption(serve);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (!options.parse(arguments)) {
        return fail(options.errorText());
    }
    if (options.isSet(QStringLiteral("version"))) {
        options.showVersion();
    }
    if (options.isSet(QStringLiteral("help"))) {
        const QCoreApplication named(argc, argv);  // the usage line names the program
        options.showHelp(0);
    }

    // A widgets application, for the system's print dialog; the windows themselves are Qt Quick.
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(tablemark::appconfig::kBundleId));
    // The same icon as the desktop entry's, so the window and its launcher look alike.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/packaging/app.tablemark.desktop.svg")));

    // Decided before the first window exists; the log says which renderer draws.
    qInfo().noquote() << "[render]" << tablemark::chooseRenderer();

    const int quitAfterMs = options.isSet(quitAfter) ? options.value(quitAfter).toInt() : -1;
    const QString dataDir = tablemark::resolveDataDirectory();
    if (!dataDir.isEmpty()) {
        tablemark::createDirectories(dataDir);  // a failure shows in the window's banner
    }
    const tablemark::InstanceLock lock(dataDir);
    if (lock.outcome() == tablemark::InstanceLock::Outcome::HeldElsewhere) {
        return refuseSecondCopy(dataDir, quitAfterMs);
    }

    // A data directory that cannot be used does not stop the start: the window's banner says
    // that nothing is being kept, and why.
    tablemark::AppContext context(dataDir);
    if (const QString error = context.showMainWindow(); !error.isEmpty()) {
        return fail(QStringLiteral("the main window could not be loaded: %1")
                        .arg(QString(error).replace(QLatin1Char('\n'), QLatin1String("; "))));
    }

    // Developer measurement: how many frames the main window (and the projector, when it is
    // opened at start) drew, printed when it closes, and the projector's size as drawn.
    int framesDrawn = 0;
    const bool countFrames = qEnvironmentVariableIsSet("TABLEMARK_FRAME_STATS");
    if (countFrames) {
        QObject::connect(context.windows().mainWindow(), &QQuickWindow::frameSwapped,
                         [&framesDrawn] { ++framesDrawn; });
    }

    // Developer measurement: when the main window's first frame was shown, on the monotonic
    // clock, so that a launcher can tell the time from its exec.
    if (qEnvironmentVariableIsSet("TABLEMARK_STARTUP_STATS")) {
        auto shown = std::make_shared<std::atomic_bool>(false);
        QObject::connect(
            context.windows().mainWindow(), &QQuickWindow::frameSwapped,
            context.windows().mainWindow(),
            [shown] {
                if (!shown->exchange(true)) {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::fprintf(
                        stderr, "tablemark: first frame at %lld ns\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                }
            },
            Qt::DirectConnection);
    }

    if (options.isSet(serve)) {
        bool ok = false;
        const int port = options.value(serve).toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            return fail(QStringLiteral("--serve needs a port from 1 to 65535"));
        }
        context.serve(port);
    }
    if (options.isSet(startClock)) {
        context.startClock();
    }
    int projectorFrames = 0;
    if (options.isSet(openProjector)) {
        context.openProjector();
        if (QQuickWindow* projector = context.windows().projectorWindow();
            projector && countFrames) {
            QObject::connect(projector, &QQuickWindow::frameSwapped,
                             [&projectorFrames] { ++projectorFrames; });
            QObject::connect(projector, &QQuickWindow::frameSwapped, projector, [projector] {
                static QSize reported;
                if (projector->size() != reported) {
                    reported = projector->size();
                    std::fprintf(stderr, "tablemark: projector size: %dx%d\n", reported.width(),
                                 reported.height());
                }
            });
        }
    }
    if (quitAfterMs >= 0) {
        // As the operator closes it: the projector, if open, goes with the main window.
        QTimer::singleShot(quitAfterMs, &app, [&context] {
            if (QQuickWindow* main = context.windows().mainWindow()) {
                main->close();
            }
        });
    }
    // Logout, shutdown or a service manager: the windows close and the state is written.
    tablemark::quitCleanlyOnSignals(&app, [&context] {
        context.closeWindows();
        QCoreApplication::quit();
    });
    const int result = QGuiApplication::exec();
    if (countFrames) {
        std::fprintf(stderr, "tablemark: frames drawn: %d\n", framesDrawn);
        std::fprintf(stderr, "tablemark: projector frames drawn: %d\n", projectorFrames);
    }
    return result;
}
