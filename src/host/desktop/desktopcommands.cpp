#include "host/desktop/desktopcommands.h"

#include <QProcess>
#include <QUrl>
#include <memory>

#include "host/storagefiles.h"

namespace tablemark::desktopcommands {

using namespace storagefiles;

namespace {

CallResult openDataFolder(StorageContext& context, const Json&) {
    if (context.dataDir.isEmpty()) {
        return CallResult::failure(QStringLiteral("no data directory is known for this user"));
    }
    const QString error = context.opener
                              ? context.opener(QUrl::fromLocalFile(context.dataDir).toString())
                              : QStringLiteral("no opener is available");
    return written(error, QStringLiteral("open: "));
}

CallResult openExternal(StorageContext& context, const Json& args) {
    const std::string& url = textArg(args, "url");
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        return CallResult::failure(QStringLiteral("invalid url"));
    }
    const QString error = context.opener ? context.opener(QString::fromStdString(url))
                                         : QStringLiteral("no opener is available");
    return written(error, QStringLiteral("open: "));
}

// The mode the arguments name; nothing when they name none or a text that is no mode.
std::optional<ProjectorMode::Mode> modeOf(const Json& args) {
    if (!args.is_object() || !args.contains("mode") || !args.at("mode").is_string()) {
        return std::nullopt;
    }
    return ProjectorMode::fromText(QString::fromStdString(textArg(args, "mode")));
}

// The window opens full screen unless another mode is named.
CallResult openProjector(ProjectorWindows& windows, const Json& args) {
    return windows.openProjector(modeOf(args).value_or(ProjectorMode::Mode::Fullscreen));
}

// A mode the program does not know leaves the window as it is.
CallResult setProjectorMode(ProjectorWindows& windows, const Json& args) {
    const auto mode = modeOf(args);
    return mode ? windows.setProjectorMode(*mode) : CallResult::success();
}

CallResult closeProjector(ProjectorWindows& windows, const Json&) {
    return windows.closeProjector();
}

}  // namespace

const std::vector<StorageCommandRow>& rows() {
    static const std::vector<StorageCommandRow> table = {
        {Command::OpenDataFolder, openDataFolder},
        {Command::OpenExternal, openExternal},
    };
    return table;
}

const std::vector<WindowCommandRow>& windowRows() {
    static const std::vector<WindowCommandRow> table = {
        {Command::OpenProjector, openProjector},
        {Command::SetProjectorMode, setProjectorMode},
        {Command::CloseProjector, closeProjector},
    };
    return table;
}

QString openWithDesktop(const QString& url) {
    // The link goes to the opener as one argument, never through a shell. This runs on the
    // storage worker, so waiting for the opener's verdict never blocks a window.
    auto opener = std::make_unique<QProcess>();
    opener->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    opener->start(QStringLiteral("xdg-open"), {url});
    if (!opener->waitForStarted(5000)) {
        return QStringLiteral("could not start xdg-open: ") + opener->errorString();
    }
    if (!opener->waitForFinished(5000)) {
        // Still running: some openers stay with the program they started. Destroying the
        // process object would kill it, so it is left to run.
        opener.release();
        return {};
    }
    if (opener->exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("xdg-open crashed");
    }
    if (opener->exitCode() != 0) {
        const QString detail = QString::fromLocal8Bit(opener->readAllStandardError()).trimmed();
        return QStringLiteral("xdg-open exited with status %1%2")
            .arg(opener->exitCode())
            .arg(detail.isEmpty() ? QString() : QStringLiteral(": ") + detail);
    }
    return {};
}

}  // namespace tablemark::desktopcommands
