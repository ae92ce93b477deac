#include "host/commandregistry.h"

#include "host/storagecommands.h"
#include "host/storageworker.h"

namespace tablemark {

const std::vector<CommandRegistry::Signature>& CommandRegistry::signatures() {
    static const std::vector<Signature> table = {
        {"save_template", {"name", "data"}, {}},
        {"load_template", {"name"}, {}},
        {"list_templates", {}, {}},
        {"save_player_database", {"data"}, {}},
        {"load_player_database", {}, {}},
        {"save_game_history", {"data"}, {}},
        {"load_game_history", {}, {}},
        {"save_staff_database", {"data"}, {}},
        {"load_staff_database", {}, {}},
        {"save_projector_background", {"data"}, {}},
        {"load_projector_background", {}, {}},
        {"clear_projector_background", {}, {}},
        {"open_external", {"url"}, {}},
        {"open_projector", {}, {"mode"}},
        {"set_projector_mode", {"mode"}, {}},
        {"close_projector", {}, {}},
    };
    return table;
}

std::optional<QString> CommandRegistry::check(const QString& command, const Json& args) {
    const auto& table = signatures();
    const auto sig = std::find_if(table.begin(), table.end(),
                                  [&](const Signature& s) { return s.name == command; });
    if (sig == table.end()) {
        return QStringLiteral("Command %1 not found").arg(command);
    }
    if (!args.is_object() && !args.is_null()) {
        return QStringLiteral("invalid args for command %1: expected an object").arg(command);
    }
    for (const QString& name : sig->required) {
        const std::string key = name.toStdString();
        if (!args.is_object() || !args.contains(key) || args.at(key).is_null()) {
            return QStringLiteral("invalid args `%1` for command `%2`: command %2 missing "
                                  "required key %1")
                .arg(name, command);
        }
        if (!args.at(key).is_string()) {
            return QStringLiteral("invalid args `%1` for command `%2`: expected a text")
                .arg(name, command);
        }
    }
    for (const QString& name : sig->optional) {
        const std::string key = name.toStdString();
        if (args.is_object() && args.contains(key) && !args.at(key).is_null() &&
            !args.at(key).is_string()) {
            return QStringLiteral("invalid args `%1` for command `%2`: expected a text")
                .arg(name, command);
        }
    }
    return std::nullopt;
}

CommandRegistry::CommandRegistry(StorageWorker& storage, ProjectorWindows* windows,
                                 QObject* parent)
    : QObject(parent), m_storage(storage), m_windows(windows) {}

void CommandRegistry::call(const QString& command, Json args, CallCallback done) {
    if (const auto refusal = check(command, args)) {
        reply(std::move(done), CallResult::failure(*refusal));
        return;
    }
    if (StorageCommands::handles(command)) {
        m_storage.submit(command, std::move(args), std::move(done));
        return;
    }
    // Window commands run on this (the GUI) thread, after the caller's handler has returned.
    QMetaObject::invokeMethod(
        this,
        [this, command, args = std::move(args), done = std::move(done)] {
            const CallResult result = runWindowCommand(command, args);
            if (done) {
                done(result);
            }
        },
        Qt::QueuedConnection);
}

void CommandRegistry::reply(CallCallback done, CallResult result) {
    if (!done) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); },
        Qt::QueuedConnection);
}

CallResult CommandRegistry::runWindowCommand(const QString& command, const Json& args) {
    if (!m_windows) {
        return CallResult::failure(QStringLiteral("no window manager is running"));
    }
    auto text = [&](const char* key) -> std::optional<QString> {
        if (args.is_object() && args.contains(key) && args.at(key).is_string()) {
            return QString::fromStdString(args.at(key).get<std::string>());
        }
        return std::nullopt;
    };
    if (command == QLatin1String("open_projector")) {
        return m_windows->openProjector(text("mode"));
    }
    if (command == QLatin1String("set_projector_mode")) {
        return m_windows->setProjectorMode(*text("mode"));
    }
    return m_windows->closeProjector();
}

}  // namespace tablemark
