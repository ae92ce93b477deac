/*
 * Answers phone messages and keeps paired phones up to date. receive() sorts each message by type;
 * hello() and pair() both end in welcome(), which enters the connection in m_devices, and being in
 * that map is what opens act(), undo() and find(). Changes in the stores do not send anything
 * directly: they start a timer whose timeout sends one full state to the paired connections.
 * Refusals from the floor and the pairing are text keys, put into the window's language here
 * before they leave.
 */
#include "net/remotedesk.h"

#include <algorithm>

#include "bridge/actions.h"
#include "engine/clock/clockview.h"
#include "engine/clock/leveltexts.h"
#include "engine/clock/timerstore.h"
#include "engine/floor/floor.h"
#include "engine/floor/journalwords.h"
#include "engine/floor/playeractions.h"
#include "engine/players/playerdirectory.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/settings/remotepairing.h"
#include "engine/settings/settingsstore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/stringtable.h"

namespace tablemark {

namespace {

// What a phone may do; the rest is done in the window.
const char* const kRemoteActions[] = {
    actions::kStartPause,
    actions::kNextLevel,
    actions::kPreviousLevel,
    actions::kRegisterPlayer,
    actions::kRegisterFromDatabase,
    actions::kRebuy,
    actions::kAddon,
    actions::kBuyType,
    actions::kEliminate,
    actions::kSideSale,
    actions::kPay,
};

// The most players a search of the database sends back.
constexpr std::size_t kMostFound = 20;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A missing member and one of another type both read as empty, so callers need no separate check
// for malformed input.
QString textOf(const Json& message, const char* member) {
    const auto it = message.find(member);
    return it != message.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                  : QString();
}

// The number the page gave its request, sent back with the answer; 0 when none.
qint64 requestId(const Json& message) {
    // A fractional or string id counts as none.
    const auto it = message.find("id");
    return it != message.end() && it->is_number_integer() ? it->get<qint64>() : 0;
}

}  // namespace

RemoteDesk::RemoteDesk(Floor& floor, PlayerDirectory& directory, RemotePairing& pairing,
                       QObject* parent)
    : QObject(parent), m_floor(floor), m_directory(directory), m_pairing(pairing) {
    // A single shot at interval 0 fires once control is back in the event loop. An action that
    // changes players, timer and journal therefore causes one state message, built after all three
    // have settled.
    m_stateDue.setSingleShot(true);
    m_stateDue.setInterval(0);
    connect(&m_stateDue, &QTimer::timeout, this, &RemoteDesk::sendState);
    const FloorStores& stores = floor.stores();
    const auto due = [this] {
        if (!m_devices.isEmpty()) {
            m_stateDue.start();
        }
    };
    connect(&stores.players, &PlayersStore::changed, this, due);
    connect(&stores.tournament, &TournamentStore::changed, this, due);
    connect(&stores.timer, &TimerStore::changed, this, due);
    connect(&floor, &Floor::journalChanged, this, due);
    connect(&stores.language, &LanguageStore::changed, this, [this] {
        if (!m_devices.isEmpty()) {
            // The new words go out at once and the state follows from the timer, because the state
            // also contains text in the window's language.
            emit send(m_devices.keys(), QByteArray::fromStdString(texts().dump()));
            m_stateDue.start();
        }
    });
    connect(&pairing, &RemotePairing::revoked, this, &RemoteDesk::revoked);
}

// act() asks this before the floor sees the action, so a name missing from the list is refused
// whatever its arguments.
bool RemoteDesk::allowedFromRemote(const QString& action) {
    return std::any_of(std::begin(kRemoteActions), std::end(kRemoteActions),
                       [&](const char* name) { return action == QLatin1String(name); });
}

void RemoteDesk::receive(quint64 client, const QString& address, const Json& message) {
    const QString type = textOf(message, "type");
    if (type == QLatin1String("hello")) {
        hello(client, message);
    } else if (type == QLatin1String("pair")) {
        pair(client, address, message);
    } else if (!m_devices.contains(client)) {
        // The order of the branches matters: hello and pair must work for a connection not yet in
        // m_devices, while any other type from it, even an unknown one, is answered with
        // `unpaired`.
        reply(client, {{"type", "unpaired"}, {"reason", utf8(t("remote.notPaired"))}});
    } else if (type == QLatin1String("act")) {
        act(client, message);
    } else if (type == QLatin1String("undo")) {
        undo(client, message);
    } else if (type == QLatin1String("find")) {
        find(client, message);
    } else {
        reply(client, {{"type", "error"},
                       {"id", requestId(message)},
                       {"reason", utf8(t("remote.badMessage"))}});
    }
}

void RemoteDesk::hello(quint64 client, const Json& message) {
    // The texts go first, so the page has its words even when the answer is that it must pair.
    reply(client, texts());
    const RemoteDevice* device = m_pairing.deviceFor(textOf(message, "token"));
    if (!device) {
        // A phone without a token is merely new and gets an empty reason; one whose token is not
        // recognised is told why it has to pair again.
        const bool gaveToken = !textOf(message, "token").isEmpty();
        reply(client, {{"type", "unpaired"},
                       {"reason", gaveToken ? utf8(t("remote.unpaired")) : std::string()}});
        return;
    }
    welcome(client, device->id);
}

void RemoteDesk::pair(quint64 client, const QString& address, const Json& message) {
    const RemotePairing::Outcome outcome =
        m_pairing.pair(textOf(message, "code"), address, textOf(message, "name"));
    if (!outcome.refusal.isEmpty()) {
        // Rounds up to whole seconds so that the phone is never told to retry too early: 1 ms
        // gives 1, 1000 gives 1, 1001 gives 2. Zero stays 0 and means the refusal text takes no
        // number.
        const qint64 seconds = (outcome.retryInMs + 999) / 1000;
        const QString reason =
            seconds > 0 ? text(outcome.refusal).arg(seconds) : text(outcome.refusal);
        reply(client, {{"type", "refused"}, {"reason", utf8(reason)}, {"retryInS", seconds}});
        return;
    }
    qInfo().noquote() << "[network] a phone paired as a remote:" << outcome.name;
    // The token goes out before the welcome; the phone presents it in a later hello instead of a
    // code.
    reply(client, {{"type", "paired"}, {"token", utf8(outcome.token)}});
    welcome(client, outcome.deviceId);
}

void RemoteDesk::welcome(quint64 client, const QString& deviceId) {
    // A repeated hello on one connection replaces its entry rather than adding a second.
    m_devices.insert(client, deviceId);
    m_pairing.markSeen(deviceId);
    emit becameRemote(client);
    const RemoteDevice* device = m_pairing.device(deviceId);
    reply(client, {{"type", "welcome"}, {"device", utf8(device ? device->name : QString())}});
    // Sent directly instead of through the timer, so that the newcomer gets the state at once and
    // the other phones are not sent it again.
    reply(client, state());
    emit onlineChanged(online());
}

void RemoteDesk::act(quint64 client, const Json& message) {
    const qint64 id = requestId(message);
    const QString action = textOf(message, "action");
    const auto args = message.find("args");
    QString refusal;
    if (!allowedFromRemote(action)) {
        // An action the floor knows but phones may not call gets a different reason from a name
        // that does not exist.
        refusal = findFloorAction(action) ? t("remote.windowOnly") : t("refused.unknownAction");
    } else if (args == message.end() || !args->is_object()) {
        refusal = t("refused.badArguments");
    } else {
        const QString deviceId = m_devices.value(client);
        const RemoteDevice* device = m_pairing.device(deviceId);
        const FloorOutcome outcome = m_floor.perform(
            action, *args, {ActionSource::Kind::Remote, device ? device->name : QString()});
        // The phone counts as seen even when the floor refuses the action.
        m_pairing.markSeen(deviceId);
        if (!outcome.done) {
            refusal = text(outcome.refusal);
        }
    }
    answer(client, id, refusal);
}

void RemoteDesk::undo(quint64 client, const Json& message) {
    const qint64 id = requestId(message);
    const auto seq = message.find("seq");
    QString refusal;
    if (seq == message.end() || !seq->is_number_integer()) {
        refusal = t("refused.badArguments");
    } else {
        // The number is the one state() sent with the undo entry, so the floor learns which entry
        // the phone meant, not just that it wants the latest undone.
        const FloorOutcome outcome = m_floor.undoEntry(seq->get<qint64>());
        m_pairing.markSeen(m_devices.value(client));
        if (!outcome.done) {
            refusal = text(outcome.refusal);
        }
    }
    answer(client, id, refusal);
}

// An empty refusal is what marks success, so callers must pass words for every failure. The state
// that a successful action causes comes later, from the timer.
void RemoteDesk::answer(quint64 client, qint64 id, const QString& refusal) {
    Json result = {{"type", "result"}, {"id", id}, {"done", refusal.isEmpty()}};
    if (!refusal.isEmpty()) {
        result["reason"] = utf8(refusal);
    }
    reply(client, result);
}

void RemoteDesk::find(quint64 client, const Json& message) {
    Json found = Json::array();
    const QString query = textOf(message, "query").trimmed();
    // An empty or blank query is answered with an empty list without searching the database.
    if (!query.isEmpty()) {
        for (const DirectoryPlayer& p : m_directory.searchPlayers(query)) {
            ActionArgs args;
            args.name = p.name;
            args.dbPlayerId = p.id;
            // Only those registration would take: not yet in the list.
            if (m_floor.check(FloorAction::RegisterFromDatabase, args) != nullptr) {
                // Skipped players do not count toward the limit: of 25 matches with 10 refused by
                // the check, 15 are sent.
                continue;
            }
            found.push_back({{"id", utf8(p.id)},
                             {"name", utf8(p.name)},
                             {"nickname", utf8(p.nickname.value_or(QString()))}});
            if (found.size() == kMostFound) {
                break;
            }
        }
    }
    reply(client, {{"type", "found"}, {"id", requestId(message)}, {"players", found}});
}

// One phone may hold several connections, so the whole map is walked. Slots on `send` and `close`
// run during the walk and must not change m_devices.
void RemoteDesk::revoked(const QString& deviceId) {
    for (auto it = m_devices.begin(); it != m_devices.end();) {
        if (it.value() == deviceId) {
            // The reason is sent before the close, while the connection can still receive it.
            reply(it.key(), {{"type", "unpaired"}, {"reason", utf8(t("remote.unpaired"))}});
            emit close(it.key());
            it = m_devices.erase(it);
        } else {
            ++it;
        }
    }
    emit onlineChanged(online());
}

void RemoteDesk::forget(quint64 client) {
    // Connections that never paired, or were already removed by revoked(), are not in the map and
    // raise no signal.
    if (m_devices.remove(client) > 0) {
        emit onlineChanged(online());
    }
}

void RemoteDesk::forgetAll() {
    if (!m_devices.isEmpty()) {
        m_devices.clear();
        emit onlineChanged({});
    }
}

QStringList RemoteDesk::online() const {
    // A phone connected twice has two entries in the map but is listed once.
    QStringList ids = m_devices.values();
    ids.removeDuplicates();
    return ids;
}

void RemoteDesk::reply(quint64 client, const Json& message) {
    emit send({client}, QByteArray::fromStdString(message.dump()));
}

void RemoteDesk::sendState() {
    // The last phone may have left between the start of the timer and its timeout.
    if (!m_devices.isEmpty()) {
        emit send(m_devices.keys(), QByteArray::fromStdString(state().dump()));
    }
}

QString RemoteDesk::t(const char* key) const {
    return text(QString::fromLatin1(key));
}

QString RemoteDesk::text(const QString& key) const {
    return StringTable::forLanguage(m_floor.stores().language.lang()).text(key);
}

Json RemoteDesk::texts() const {
    const StringTable& strings = StringTable::forLanguage(m_floor.stores().language.lang());
    Json all = Json::object();
    for (const QString& key : strings.keys()) {
        if (key.startsWith(QLatin1String("remote."))) {
            // Drops the seven characters of "remote.", so "remote.pause" reaches the page as
            // "pause".
            all[utf8(key.mid(7))] = utf8(strings.text(key));
        }
    }
    return {{"type", "texts"}, {"lang", utf8(m_floor.stores().language.lang())}, {"texts", all}};
}

// Builds the complete picture each time, not a difference, so a phone that missed earlier messages
// is right again after one. The flags that ask the floor are true when its check returns null,
// meaning no refusal.
Json RemoteDesk::state() const {
    const FloorStores& s = m_floor.stores();
    const StringTable& strings = StringTable::forLanguage(s.language.lang());
    const TournamentConfig& config = s.tournament.state().config;
    Json players = Json::array();
    for (const Player& p : s.players.state().players) {
        const qint64 due = amountDue(p, config);
        // Place 0 stands for no finishing position yet, and `due` is empty unless the amount owed
        // is above zero.
        players.push_back(
            {{"id", utf8(p.id)},
             {"name", utf8(p.name)},
             {"out", p.isEliminated},
             {"place", p.finishPosition.value_or(0)},
             {"rebuys", p.rebuys},
             {"addons", p.addons},
             {"due", due > 0 ? utf8(format::money(static_cast<double>(due), config.currency))
                             : std::string()}});
    }
    Json types = Json::array();
    for (const RebuyType& type : config.rebuyTypes) {
        const QString key = playeractions::purchaseKey(type);
        types.push_back(
            {{"key", utf8(key)},
             {"name", utf8(type.name)},
             {"addon", type.isAddon},
             {"price", utf8(format::money(static_cast<double>(type.price), config.currency))},
             {"onSale", m_floor.checkOnSale(key) == nullptr}});
    }
    // Stays JSON null when there is nothing to take back.
    Json undo = nullptr;
    if (const JournalEntry* entry = m_floor.nextToUndo()) {
        undo = {{"seq", entry->seq},
                {"words", utf8(journalwords::describe(*entry, strings, config.currency))}};
    }
    const ClockView clock =
        computeClockView(s.timer.state(), s.tournament.levels(), s.time.steadyNow());
    const LevelTexts level = levelTexts(clock, strings);
    const bool onBreak = clock.currentLevel && clock.currentLevel->type == LevelType::Break;
    // A stopped clock is paused only if it has been used; otherwise it has yet to start. This
    // picks the button's word: pause while running, resume when paused, start when fresh.
    const bool paused = !clock.isRunning && s.timer.state().hasBeenUsed();
    return {
        {"type", "state"},
        {"clock",
         {{"running", clock.isRunning},
          {"paused", paused},
          {"title", utf8(onBreak ? t("timer.breakTime") : level.title)},
          {"blinds", onBreak ? std::string() : utf8(level.blinds)},
          {"ante", onBreak ? std::string() : utf8(level.ante)},
          {"next", utf8(level.next)},
          {"canPrevious", m_floor.check(FloorAction::PreviousLevel) == nullptr},
          {"canNext", m_floor.check(FloorAction::NextLevel) == nullptr},
          {"start", utf8(clock.isRunning ? t("remote.pause")
                         : paused        ? t("remote.resume")
                                         : t("remote.start"))}}},
        {"currency", utf8(config.currency)},
        {"registrationOpen", m_floor.check(FloorAction::QuickRegister) == nullptr},
        {"bounty", config.bountyEnabled},
        {"players", players},
        {"types", types},
        {"categories", Json::array({{{"key", "drinks"}, {"label", utf8(t("players.drinks"))}},
                                    {{"key", "food"}, {"label", utf8(t("players.food"))}},
                                    {{"key", "hookah"}, {"label", utf8(t("players.hookah"))}}})},
        {"methods", Json::array({{{"key", "cash"}, {"label", utf8(t("remote.cash"))}},
                                 {{"key", "card"}, {"label", utf8(t("players.payCard"))}}})},
        {"undo", undo}};
}

}  // namespace tablemark
