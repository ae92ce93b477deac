// The room's clients under load, for tools/measure-roomload.py: connects DISPLAYS display pages
// and one remote per token to a running Tablemark, has the remotes register a player each in turn
// at RATE actions a second for SECONDS, and prints one JSON line: for every action the time until
// the last display's face counted the new entry, how many displays missed a change, and whether
// every action was done.
//
//   roomload_client PORT DISPLAYS RATE SECONDS TOKEN...
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// How many entries a face counts: the number after the slash of "players left / entries".
int entriesOf(const QJsonObject& message) {
    const QString left = message.value("face").toObject().value("playersLeft").toString();
    const qsizetype slash = left.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return -1;
    }
    // Only the digits after the slash count, so spaces and grouping marks drop out: "12 / 1 500"
    // gives 1500. With no digits there toInt gives 0, while a text without a slash gives -1, which
    // callers take as no count.
    QString digits;
    for (const QChar c : left.mid(slash + 1)) {
        if (c.isDigit()) {
            digits += c;
        }
    }
    return digits.toInt();
}

struct Display {
    std::unique_ptr<QWebSocket> socket;
    // Stays -1 until a face with a readable count arrives; the wait for readiness tests just that.
    int entries = -1;
    // When each entries count was first seen, by action.
    std::vector<qint64> seenAt;
};

struct Remote {
    std::unique_ptr<QWebSocket> socket;
    bool welcome = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: roomload_client PORT DISPLAYS RATE SECONDS TOKEN...\n");
        return 2;
    }
    const int port = args[1].toInt();
    const int displayCount = args[2].toInt();
    const int rate = args[3].toInt();
    const int seconds = args[4].toInt();
    const QStringList tokens = args.mid(5);
    // An action's index k, from 0 to actions - 1, is the key to both sentAt and each display's
    // seenAt; 5 a second for 60 seconds makes 300 of them.
    const int actions = rate * seconds;
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port));

    QElapsedTimer clock;
    clock.start();
    int baseEntries = -1;
    // -1 marks an action that was not sent, since a clock reading is never negative.
    std::vector<qint64> sentAt(static_cast<std::size_t>(actions), -1);
    int results = 0;
    int done = 0;

    // Sized once and not grown afterwards: the message handlers keep pointers to the elements,
    // which a reallocation would leave dangling. The same holds for the remotes.
    std::vector<Display> displays(static_cast<std::size_t>(displayCount));
    for (Display& d : displays) {
        d.socket = std::make_unique<QWebSocket>(origin);
        d.seenAt.assign(static_cast<std::size_t>(actions), -1);
        Display* display = &d;
        QObject::connect(d.socket.get(), &QWebSocket::textMessageReceived,
                         [&, display](const QString& text) {
                             const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
                             if (m.value("type") != QLatin1String("face")) {
                                 return;
                             }
                             const int entries = entriesOf(m);
                             // Faces that repeat the count are passed over, so the time kept is
                             // that of the first face showing it, not of a later refresh.
                             if (entries < 0 || entries == display->entries) {
                                 return;
                             }
                             display->entries = entries;
                             // Maps a count to the action that produced it: from a base of 20, a
                             // count of 21 is action 0 and 25 is action 4. While the base is still
                             // -1, during connecting, nothing is recorded. A face that jumps from
                             // 21 to 23 leaves action 1 unseen on this display.
                             const int k = baseEntries < 0 ? -1 : entries - baseEntries - 1;
                             if (k >= 0 && k < actions) {
                                 display->seenAt[static_cast<std::size_t>(k)] = clock.elapsed();
                             }
                         });
        d.socket->open(url);
    }
    std::vector<Remote> remotes(static_cast<std::size_t>(tokens.size()));
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        Remote& r = remotes[static_cast<std::size_t>(i)];
        r.socket = std::make_unique<QWebSocket>(origin);
        Remote* remote = &r;
        const QString token = tokens[i];
        // The hello has to wait for the connected signal, as open() returns before the handshake
        // is finished.
        QObject::connect(r.socket.get(), &QWebSocket::connected, [remote, token] {
            remote->socket->sendTextMessage(
                QStringLiteral(R"({"type":"hello","token":"%1"})").arg(token));
        });
        QObject::connect(r.socket.get(), &QWebSocket::textMessageReceived,
                         [&, remote](const QString& text) {
                             const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
                             const QString type = m.value("type").toString();
                             if (type == QLatin1String("welcome")) {
                                 remote->welcome = true;
                             } else if (type == QLatin1String("result")) {
                                 // Results count every answer, done only the accepted ones, so a
                                 // refused action still lets the run end but shows in the output.
                                 ++results;
                                 done += m.value("done").toBool() ? 1 : 0;
                             }
                         });
        r.socket->open(url);
    }

    // Everyone connected and every display holding a face: the entries to count from.
    QElapsedTimer waiting;
    waiting.start();
    // Events are processed here because no exec() runs in this program; without it no socket would
    // connect. After 30 seconds the run goes on with whoever is there, and the counts printed next
    // show who was missing.
    while (waiting.elapsed() < 30'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const bool ready =
            std::all_of(displays.begin(), displays.end(),
                        [](const Display& d) { return d.entries >= 0; }) &&
            std::all_of(remotes.begin(), remotes.end(), [](const Remote& r) { return r.welcome; });
        if (ready) {
            break;
        }
    }
    const auto connected = std::count_if(displays.begin(), displays.end(),
                                         [](const Display& d) { return d.entries >= 0; });
    const auto welcomed =
        std::count_if(remotes.begin(), remotes.end(), [](const Remote& r) { return r.welcome; });
    // The first display's count stands for all of them. The face handlers hold this variable by
    // reference, so they begin recording once it is set.
    baseEntries = displays.empty() ? 0 : displays.front().entries;
    std::printf("{\"connected\":%lld,\"remotes\":%lld}\n", static_cast<long long>(connected),
                static_cast<long long>(welcomed));
    // Output to a pipe is buffered in blocks; flushing lets a reader have this line before the
    // load starts.
    std::fflush(stdout);

    int next = 0;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    // Whole milliseconds between actions: a rate of 20 gives 50 ms, a rate of 3 gives 333 ms. The
    // max keeps a rate of 0 from dividing by zero.
    pace.setInterval(1000 / std::max(1, rate));
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (next >= actions) {
            pace.stop();
            return;
        }
        // Remotes take turns: with 3 tokens, actions 0, 3 and 6 go through the first. The argument
        // check guarantees at least one token, so the modulo has a divisor.
        Remote& r = remotes[static_cast<std::size_t>(next) % remotes.size()];
        sentAt[static_cast<std::size_t>(next)] = clock.elapsed();
        // The single arg fills both places, so action 0 has id 1 and registers "Load 1"; every
        // name in a run is different.
        r.socket->sendTextMessage(
            QStringLiteral(
                R"({"type":"act","id":%1,"action":"register-player","args":{"name":"Load %1"}})")
                .arg(next + 1));
        ++next;
    });
    pace.start();
    QElapsedTimer running;
    running.start();
    // Ten seconds beyond the planned run leave time for late answers and faces, and bound the wait
    // when some never come.
    const qint64 limit = static_cast<qint64>(seconds) * 1000 + 10'000;
    while (running.elapsed() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Answers and faces arrive on different sockets in no fixed order, so the run ends early
        // only when both are complete.
        if (next >= actions && results >= actions &&
            std::all_of(displays.begin(), displays.end(),
                        [&](const Display& d) { return d.entries >= baseEntries + actions; })) {
            break;
        }
    }

    // For each action, the last display's first face with its entry.
    std::vector<qint64> latencies;
    // Counts pairs of display and action: one change unseen by 3 displays adds 3.
    int missed = 0;
    for (int k = 0; k < actions; ++k) {
        qint64 last = -1;
        for (const Display& d : displays) {
            const qint64 at = d.seenAt[static_cast<std::size_t>(k)];
            if (at < 0) {
                ++missed;
            }
            // The slowest display sets the time. A display that missed the action holds -1 and
            // doesn't affect the maximum; if all missed it, last stays -1 and the action gives no
            // latency.
            last = std::max(last, at);
        }
        if (sentAt[static_cast<std::size_t>(k)] >= 0 && last >= 0) {
            latencies.push_back(last - sentAt[static_cast<std::size_t>(k)]);
        }
    }
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](double p) -> qint64 {
        if (latencies.empty()) {
            return -1;
        }
        // Rounds down to an index in the sorted list: of 200 latencies, 0.99 * 199 = 197.01 picks
        // index 197.
        const auto i = static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1));
        return latencies[i];
    };
    std::printf(
        "{\"actions\":%d,\"done\":%d,\"results\":%d,\"missed\":%d,\"p50\":%lld,\"p99\":%lld,"
        "\"max\":%lld}\n",
        actions, done, results, missed, static_cast<long long>(percentile(0.5)),
        static_cast<long long>(percentile(0.99)),
        static_cast<long long>(latencies.empty() ? -1 : latencies.back()));
    std::fflush(stdout);
    return 0;
}
