/*
 * Screens a command by name and arguments, then sends it one of two ways: to the storage worker
 * together with its callback, or to a window handler queued on this object's event loop.
 * Everything after the check relies on the command being known and its required keys holding
 * texts. Refusals travel through the same event loop, so a caller never sees its callback run
 * inside call() for a refusal or a window command.
 */
#include "host/commandregistry.h"

#include "host/storagecommands.h"
#include "host/storageworker.h"

namespace tablemark {

// Null arguments count as an empty object, so they pass when nothing is required. A null value
// counts as absent: a required key is then missing, an optional one is accepted. Keys the
// signature does not list are ignored.
std::optional<QString> CommandRegistry::check(const QString& command, const Json& args) {
    const commands::Signature* sig = commands::find(command);
    if (!sig) {
        return QStringLiteral("Command %1 not found").arg(command);
    }
    if (!args.is_object() && !args.is_null()) {
        return QStringLiteral("invalid args for command %1: expected an object").arg(command);
    }
    for (const char* key : sig->required) {
        const QString name = QString::fromLatin1(key);
        // The tests run left to right, so at() is reached only for a key that is there.
        if (!args.is_object() || !args.contains(key) || args.at(key).is_null()) {
            return QStringLiteral(
                       "invalid args `%1` for command `%2`: command %2 missing "
                       "required key %1")
                .arg(name, command);
        }
        if (!args.at(key).is_string()) {
            return QStringLiteral("invalid args `%1` for command `%2`: expected a text")
                .arg(name, command);
        }
    }
    for (const char* key : sig->optional) {
        const QString name = QString::fromLatin1(key);
        if (args.is_object() && args.contains(key) && !args.at(key).is_null() &&
            !args.at(key).is_string()) {
            return QStringLiteral("invalid args `%1` for command `%2`: expected a text")
                .arg(name, command);
        }
    }
    return std::nullopt;
}

CommandRegistry::CommandRegistry(StorageWorker& storage, ProjectorWindows* windows, QObject* parent)
    : QObject(parent), m_storage(storage), m_windows(windows) {}

void CommandRegistry::call(const QString& command, Json args, CallCallback done) {
    if (const auto refusal = check(command, args)) {
        reply(std::move(done), CallResult::failure(*refusal));
        return;
    }
    // The lookup is dereferenced untested because check() has already refused unknown names.
    const commands::Signature& sig = *commands::find(command);
    if (sig.runner == commands::Runner::Storage) {
        m_storage.submit(sig.command, std::move(args), std::move(done));
        return;
    }
    // Window commands run on this (the GUI) thread, after the caller's handler has returned.
    QMetaObject::invokeMethod(
        this,
        [this, command = sig.command, args = std::move(args), done = std::move(done)] {
            const CallResult result = runWindowCommand(command, args);
            if (done) {
                done(result);
            }
        },
        Qt::QueuedConnection);
}

// An empty callback queues nothing. With this object as context, an answer still queued when the
// registry is destroyed is dropped.
void CommandRegistry::reply(CallCallback done, CallResult result) {
    if (!done) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); },
        Qt::QueuedConnection);
}

CallResult CommandRegistry::runWindowCommand(Command command, const Json& args) {
    if (!m_windows) {
        return CallResult::failure(QStringLiteral("no window manager is running"));
    }
    // A command routed here without a row in the table falls through to the failure below.
    for (const desktopcommands::WindowCommandRow& row : desktopcommands::windowRows()) {
        if (row.command == command) {
            return row.run(*m_windows, args);
        }
    }
    return CallResult::failure(QStringLiteral("Command %1 not found").arg(commands::name(command)));
}

}  // namespace tablemark
