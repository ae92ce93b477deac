#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QDebug>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "app/appcontext.h"
#include "host/appconfig.h"
#include "host/datadirectory.h"
#include "host/renderchoice.h"
#include "host/windowmanager.h"

Q_IMPORT_QML_PLUGIN(TablemarkPlugin)

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "tablemark: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QString::fromUtf8(tablemark::appconfig::kProductName));
    QGuiApplication::setApplicationVersion(QString::fromUtf8(tablemark::appconfig::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(tablemark::appconfig::kBundleId));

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
    options.process(app);

    // Decided before the first window exists; the log says which renderer draws.
    qInfo().noquote() << "[render]" << tablemark::chooseRenderer();

    // A data directory that cannot be made does not stop the start: the window says that
    // nothing will be kept, and why.
    tablemark::AppContext context(tablemark::resolveDataDirectory());
    if (const QString error = context.showMainWindow(); !error.isEmpty()) {
        return fail(QStringLiteral("the main window could not be loaded: %1")
                        .arg(QString(error).replace(QLatin1Char('\n'), QLatin1String("; "))));
    }

    // Developer measurement: how many frames the main window drew, printed when it closes.
    int framesDrawn = 0;
    const bool countFrames = qEnvironmentVariableIsSet("TABLEMARK_FRAME_STATS");
    if (countFrames) {
        QObject::connect(context.windows().mainWindow(), &QQuickWindow::frameSwapped,
                         [&framesDrawn] { ++framesDrawn; });
    }

    if (options.isSet(startClock)) {
        context.startClock();
    }
    if (options.isSet(quitAfter)) {
        QTimer::singleShot(options.value(quitAfter).toInt(), &app,
                           [&context] { context.closeWindows(); });
    }
    const int result = QGuiApplication::exec();
    if (countFrames) {
        std::fprintf(stderr, "tablemark: frames drawn: %d\n", framesDrawn);
    }
    return result;
}
