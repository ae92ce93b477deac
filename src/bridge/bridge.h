#pragma once

#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

namespace tablemark {

// Every document, argument and payload that crosses a boundary keeps its field order.
using Json = nlohmann::ordered_json;

// The outcome of one host command: its JSON result, or the host's error text.
struct CallResult {
    bool ok = true;
    Json value;
    QString error;

    static CallResult success(Json value = nullptr) { return {true, std::move(value), {}}; }
    static CallResult failure(QString error) { return {false, nullptr, std::move(error)}; }
};

using CallCallback = std::function<void(const CallResult&)>;
using EventHandler = std::function<void(const Json& payload)>;
using RemoveListener = std::function<void()>;

// The contract between the stores and the host: named commands with a later reply, and named
// events broadcast to every listener of every window.
class Bridge {
public:
    virtual ~Bridge() = default;

    // Runs a host command. `done` (may be empty) is called later on the caller's thread, never
    // inside `call` itself.
    // `args` is taken by value so a large document is moved, never copied, on its way to the host.
    virtual void call(const QString& command, Json args, CallCallback done) = 0;

    // Registers a handler for an event name; the returned function removes it again.
    virtual RemoveListener listen(const QString& event, EventHandler handler) = 0;

    // Broadcasts an event to every listener of that name, the emitting window included, in
    // emission order and never synchronously inside this call. Failures are ignored.
    virtual void emitEvent(const QString& event, const Json& payload) = 0;

    // A background call: nothing waits for the reply, and a failure is only logged.
    void callInBackground(const QString& command, Json args);
};

}  // namespace tablemark
