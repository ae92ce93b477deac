#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebSocket>
#include <memory>

#include "bridge/actions.h"
#include "bridge/events.h"
#include "bridge/fakebridge.h"
#include "engine/floor/journalwords.h"
#include "engine/persist/fields.h"
#include "engine/players/playerdirectory.h"
#include "engine/settings/remotepairing.h"
#include "net/networkhost.h"
#include "net/qrimage.h"
#include "net/remotedesk.h"
#include "net/roommessages.h"
#include "net/roomserver.h"
#include "projector/projectorsnapshot.h"
#include "support/storefixture.h"
#include "support/waitfor.h"

namespace tablemark {
namespace {

using test::waitFor;

Json pausedEvening() {
    ProjectorSnapshot s;
    s.tournamentName = QStringLiteral("П'ятниця");
    s.levels = {Level{QStringLiteral("a"), LevelType::Blind, 100, 200, 25, 900, std::nullopt}};
    s.timeRemainingMs = 450'000;
    s.isPaused = true;
    s.totalEntries = 12;
    s.playersIn = 9;
    return fieldio::toJson(s);
}

// A browser's display: the socket and every message it has had.
struct Display {
    explicit Display(quint16 port, const QString& origin = QString(),
                     const QString& path = QStringLiteral("/ws")) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { messages << text; });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
        if (!origin.isEmpty()) {
            request.setRawHeader("Origin", origin.toUtf8());
        }
        socket.open(request);
    }
    QJsonObject lastFace() const {
        for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
            const QJsonObject message = QJsonDocument::fromJson(it->toUtf8()).object();
            if (message.value("type") == "face") {
                return message;
            }
        }
        return {};
    }
    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }
    // The latest message of that type, or an empty object.
    QJsonObject last(const QString& type) const {
        for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
            const QJsonObject message = QJsonDocument::fromJson(it->toUtf8()).object();
            if (message.value("type") == type) {
                return message;
            }
        }
        return {};
    }
    // Sends `message` and waits for the next message of type `answer`.
    QJsonObject ask(const Json& message, const QString& answer) {
        waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; });
        const qsizetype before = messages.size();
        socket.sendTextMessage(QString::fromStdString(message.dump()));
        QJsonObject found;
        waitFor([&] {
            for (qsizetype i = before; i < messages.size(); ++i) {
                const QJsonObject m = QJsonDocument::fromJson(messages[i].toUtf8()).object();
                if (m.value("type") == answer) {
                    found = m;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    QWebSocket socket;
    QStringList messages;
};

class RoomServerTest : public ::testing::Test {
protected:
    quint16 serve() {
        QSignalSpy started(&host, &NetworkHost::started);
        host.start(0);  // any free port
        EXPECT_TRUE(waitFor([&] { return started.count() == 1; }));
        return host.port();
    }
    // What the server answers at `path`: the status and the body.
    std::pair<int, QByteArray> get(const QString& path) {
        QNetworkAccessManager web;
        std::unique_ptr<QNetworkReply> reply(web.get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(host.port()) + path))));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }
    void snapshot(const Json& s) {
        bridge.emitEvent(events::kTimerSync, s);
        bridge.deliverEvents();
    }

    // A phone paired with the code the window shows; its token.
    QString pairPhone(Display& phone, const QString& name) {
        pairing.beginPairing();
        const QJsonObject paired =
            phone.ask({{"type", "pair"},
                       {"code", stores.settings.state().pairingCode.toStdString()},
                       {"name", name.toStdString()}},
                      "paired");
        EXPECT_TRUE(waitFor([&] { return !phone.last("state").isEmpty(); }));
        return paired.value("token").toString();
    }

    MemoryStorage storage;
    ManualTimeSource time;
    test::Stores stores{storage, time};
    // The club's database as registration searches it: one regular.
    struct OneRegular : PlayerDirectory {
        std::vector<DirectoryPlayer> searchPlayers(const QString& query) const override {
            if (QStringLiteral("Ірина Коваль").contains(query, Qt::CaseInsensitive)) {
                return {{QStringLiteral("db1"), QStringLiteral("Ірина Коваль"), std::nullopt}};
            }
            return {};
        }
        std::optional<DirectoryPlayer> enrol(const QString&) override { return std::nullopt; }
    } directory;
    RemotePairing pairing{stores.settings, time, stores.ids};
    RemoteDesk desk{stores.floor, directory, pairing};
    FakeBridge bridge;
    NetworkHost host{bridge, desk};
};

// The page and its two files come from the program; nothing else is served, whatever the path.
TEST_F(RoomServerTest, ServesOnlyItsOwnPages) {
    serve();
    const auto [status, page] = get("/");
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(page.contains("<script src=\"/display.js\">"));
    EXPECT_EQ(get("/display.js").first, 200);
    EXPECT_EQ(get("/display.css").first, 200);
    EXPECT_TRUE(get("/remote").second.contains("<script src=\"/remote.js\">"));
    EXPECT_EQ(get("/remote.js").first, 200);
    EXPECT_EQ(get("/remote.css").first, 200);
    for (const char* lasting : {"/icon.svg", "/fonts/Inter-Bold.otf", "/fonts/Inter-SemiBold.otf",
                                "/fonts/JetBrainsMono-Bold.ttf"}) {
        const auto [code, body] = get(QString::fromLatin1(lasting));
        EXPECT_EQ(code, 200) << lasting;
        EXPECT_GT(body.size(), 100) << lasting;
    }
    for (const char* path : {"/../CMakeLists.txt", "/%2e%2e/etc/passwd", "/remote.html",
                             "/room/display.js", "/ws", "/display.js/x"}) {
        EXPECT_EQ(get(QString::fromLatin1(path)).first, 404) << path;
    }
}

// A display gets the face of the latest snapshot at once and every later one as it comes; a
// socket from another site's page, or at another path, is closed and the others go on.
TEST_F(RoomServerTest, DisplaysGetTheFaceAndStrangersAreTurnedAway) {
    const quint16 port = serve();
    snapshot(pausedEvening());
    Display early(port);
    ASSERT_TRUE(waitFor([&] { return !early.lastFace().isEmpty(); }));
    QJsonObject face = early.lastFace();
    EXPECT_EQ(face.value("remainingMs").toInteger(), 450'000);
    EXPECT_FALSE(face.value("running").toBool());
    EXPECT_EQ(face.value("face").toObject().value("title").toString(), "П'ятниця");
    EXPECT_TRUE(face.value("face").toObject().value("paused").toBool());
    EXPECT_EQ(early.last("captions").value("captions").toObject().value("projector.paused"),
              "ПАУЗА");
    EXPECT_FALSE(face.contains("captions")) << "captions go once, not with every face";
    EXPECT_TRUE(waitFor([&] { return host.displays() == 1; }));

    Display own(port, QStringLiteral("http://127.0.0.1:%1").arg(port));
    Display foreign(port, QStringLiteral("http://evil.example"));
    Display elsewhere(port, QString(), QStringLiteral("/other"));
    EXPECT_TRUE(waitFor([&] { return foreign.closed() && elsewhere.closed(); }));
    EXPECT_TRUE(waitFor([&] { return !own.lastFace().isEmpty(); }));

    // More than a message may hold: that socket is closed, the others still hear.
    own.socket.sendTextMessage(QString(RoomServer::kMaxMessageBytes + 1, QLatin1Char('x')));
    EXPECT_TRUE(waitFor([&] { return own.closed(); }));
    early.socket.sendTextMessage(QStringLiteral("{not json"));
    Json running = pausedEvening();
    running["isRunning"] = true;
    running["isPaused"] = false;
    running["timeRemainingMs"] = 30'000;
    running["roomLanguage"] = "en";
    snapshot(running);
    ASSERT_TRUE(waitFor([&] { return early.lastFace().value("running").toBool(); }));
    EXPECT_EQ(early.last("captions").value("captions").toObject().value("projector.paused"),
              "PAUSED")
        << "a new language sends the captions again";
    EXPECT_EQ(early.lastFace().value("remainingMs").toInteger(), 30'000);
    EXPECT_FALSE(early.closed());
}

// Stopping closes every connection; a port another program holds is refused and said so.
TEST_F(RoomServerTest, StoppingClosesAndATakenPortFails) {
    const quint16 port = serve();
    Display display(port);
    ASSERT_TRUE(waitFor([&] { return host.displays() == 1; }));
    QSignalSpy stopped(&host, &NetworkHost::stopped);
    host.stop();
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(host.isServing());
    EXPECT_TRUE(waitFor([&] { return display.closed(); }));
    EXPECT_EQ(bridge.listenerCount(events::kTimerSync), 0) << "nothing listens while stopped";

    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::Any));
    QSignalSpy failed(&host, &NetworkHost::failed);
    host.start(other.serverPort());
    EXPECT_TRUE(waitFor([&] { return failed.count() == 1; }));
    EXPECT_FALSE(host.isServing());
    EXPECT_EQ(host.requestedPort(), 0);

    // The program's settings still ask for serving while the program closes: going, the host
    // starts nothing again (a thread left running would end the program with an abort).
    auto closing = std::make_unique<NetworkHost>(bridge, desk);
    QObject::connect(closing.get(), &NetworkHost::stopped, [&] { closing->start(0); });
    QSignalSpy started(closing.get(), &NetworkHost::started);
    closing->start(0);
    ASSERT_TRUE(waitFor([&] { return started.count() == 1; }));
    closing.reset();
}

// A paired phone runs the floor through the action table: each action is journaled with the
// phone's name, the phone is sent the players as they change, and it undoes the last action.
TEST_F(RoomServerTest, APairedPhoneRegistersBuysKnocksOutAndUndoes) {
    const quint16 port = serve();
    Display phone(port, QStringLiteral("http://127.0.0.1:%1").arg(port));
    phone.ask({{"type", "hello"}, {"token", ""}}, "unpaired");
    EXPECT_EQ(phone.last("texts").value("texts").toObject().value("pair").toString(), "Связать");
    ASSERT_FALSE(pairPhone(phone, QStringLiteral("Телефон Олега")).isEmpty());
    EXPECT_EQ(phone.last("welcome").value("device").toString(), "Телефон Олега");
    EXPECT_EQ(desk.online().size(), 1);
    EXPECT_EQ(host.displays(), 0) << "a remote is not a display";

    const auto act = [&](const char* action, const Json& args) {
        static qint64 next = 0;
        const QJsonObject result = phone.ask(
            {{"type", "act"}, {"id", ++next}, {"action", action}, {"args", args}}, "result");
        EXPECT_EQ(result.value("id").toInteger(), next);
        return result;
    };
    for (const char* name : {"Олег", "Марина"}) {
        EXPECT_TRUE(act(actions::kRegisterPlayer, {{"name", name}}).value("done").toBool());
    }
    const auto& players = stores.players.state().players;
    ASSERT_EQ(players.size(), 2u);
    const std::string oleg = players[0].id.toStdString();
    const std::string marina = players[1].id.toStdString();
    EXPECT_TRUE(act(actions::kRebuy, {{"playerId", oleg}}).value("done").toBool());
    EXPECT_TRUE(act(actions::kEliminate, {{"playerId", marina}, {"knockedOutBy", oleg}})
                    .value("done")
                    .toBool());
    EXPECT_EQ(players[0].rebuys, 1);
    EXPECT_TRUE(players[1].isEliminated);
    const JournalEntry& last = stores.journal.at(stores.journal.size() - 1);
    EXPECT_EQ(last.source.kind, ActionSource::Kind::Remote);
    EXPECT_EQ(last.source.device, "Телефон Олега");

    // The phone is told what changed and what undo would take back.
    ASSERT_TRUE(waitFor([&] {
        return phone.last("state").value("players").toArray().at(1).toObject().value("out") == true;
    }));
    const QJsonObject undo = phone.last("state").value("undo").toObject();
    EXPECT_EQ(undo.value("seq").toInteger(), last.seq);
    const QJsonObject undone =
        phone.ask({{"type", "undo"}, {"id", 99}, {"seq", last.seq}}, "result");
    EXPECT_TRUE(undone.value("done").toBool());
    EXPECT_FALSE(players[1].isEliminated);
    EXPECT_EQ(players[0].rebuys, 1) << "only the last action is undone";

    // From the database, a side sale and a payment.
    const QJsonArray found = phone.ask({{"type", "find"}, {"id", 50}, {"query", "коваль"}}, "found")
                                 .value("players")
                                 .toArray();
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(
        act(actions::kRegisterFromDatabase, {{"name", "Ірина Коваль"}, {"dbPlayerId", "db1"}})
            .value("done")
            .toBool());
    EXPECT_EQ(players.back().dbPlayerId, QStringLiteral("db1"));
    EXPECT_TRUE(phone.ask({{"type", "find"}, {"id", 51}, {"query", "коваль"}}, "found")
                    .value("players")
                    .toArray()
                    .isEmpty())
        << "a regular already registered is not offered again";
    EXPECT_TRUE(
        act(actions::kSideSale, {{"playerId", oleg}, {"category", "drinks"}, {"amount", 150}})
            .value("done")
            .toBool());
    EXPECT_TRUE(
        act(actions::kPay, {{"playerId", oleg}, {"method", "card"}}).value("done").toBool());
    EXPECT_EQ(amountDue(players[0], stores.tournament.state().config), 0);
    ASSERT_TRUE(waitFor([&] {
        return phone.last("state").value("players").toArray().at(0).toObject().value("due") == "";
    }));

    // The phone speaks the program's language, and follows it.
    stores.language.setLang(QStringLiteral("en"));
    ASSERT_TRUE(waitFor([&] { return phone.last("texts").value("lang") == "en"; }));
    EXPECT_EQ(phone.last("texts").value("texts").toObject().value("undo").toString(), "Undo");
    EXPECT_EQ(act(actions::kRebuy, {{"playerId", "nobody"}}).value("reason").toString(),
              "This player is not on the list");
    stores.language.setLang(QStringLiteral("ru"));

    // A refusal carries the reason the window shows.
    const QJsonObject refused = act(actions::kRebuy, {{"playerId", "nobody"}});
    EXPECT_FALSE(refused.value("done").toBool());
    EXPECT_EQ(refused.value("reason").toString(), "Этого игрока нет в списке");
}

// Only a paired phone changes the game, and only through the actions a remote may call; every
// bad message is answered and refused, changes nothing and leaves the others served.
TEST_F(RoomServerTest, WhatIsNotAPairedPhoneChangesNothing) {
    const quint16 port = serve();
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    Display display(port);
    Display stranger(port, origin);
    Display phone(port, origin);
    ASSERT_TRUE(waitFor([&] { return host.displays() == 3; }));
    const Json registerOleg = {{"type", "act"},
                               {"id", 1},
                               {"action", actions::kRegisterPlayer},
                               {"args", {{"name", "Олег"}}}};

    // No token, a made-up token.
    EXPECT_EQ(stranger.ask(registerOleg, "unpaired").value("reason").toString(),
              "Сначала свяжите телефон");
    stranger.ask({{"type", "hello"}, {"token", "made-up"}}, "unpaired");
    EXPECT_EQ(stranger.ask(registerOleg, "unpaired").value("type"), "unpaired");

    // Wrong codes: the fifth locks the address out, and the sixth is refused even when right.
    pairing.beginPairing();
    const QString code = stores.settings.state().pairingCode;
    const std::string wrong = code == "000000" ? "000001" : "000000";
    for (int i = 1; i <= RemotePairing::kFreeTries; ++i) {
        const QJsonObject refused =
            stranger.ask({{"type", "pair"}, {"code", wrong}, {"name", "Чужой"}}, "refused");
        EXPECT_EQ(refused.value("reason").toString(),
                  i < RemotePairing::kFreeTries
                      ? QStringLiteral("Неверный код")
                      : QStringLiteral("Слишком много неверных кодов. Попробуйте снова через 60 с"))
            << i;
    }
    EXPECT_EQ(
        stranger.ask({{"type", "pair"}, {"code", code.toStdString()}, {"name", "Чужой"}}, "refused")
            .value("retryInS")
            .toInt(),
        60);

    // Broken JSON, a message of no type, an unknown action, a window's action, bad arguments.
    EXPECT_EQ(stranger.ask({{"no", "type"}}, "error").value("reasonKey"), "badMessage");
    stranger.socket.sendTextMessage(QStringLiteral("{not json"));
    ASSERT_TRUE(waitFor([&] { return stranger.messages.last().contains("badMessage"); }));
    time.advance(60'000);
    const QString token = pairPhone(phone, QStringLiteral("Касса"));
    const auto refusal = [&](const Json& message) {
        return phone.ask(message, "result").value("reason").toString();
    };
    EXPECT_EQ(
        refusal({{"type", "act"}, {"id", 2}, {"action", "explode"}, {"args", Json::object()}}),
        "Такого действия нет");
    EXPECT_EQ(refusal({{"type", "act"},
                       {"id", 3},
                       {"action", actions::kClearPlayers},
                       {"args", Json::object()}}),
              "Это действие делается в окне программы");
    EXPECT_EQ(refusal({{"type", "act"}, {"id", 4}, {"action", actions::kRebuy}, {"args", 5}}),
              "Данные действия заданы неверно");
    EXPECT_EQ(refusal({{"type", "act"},
                       {"id", 5},
                       {"action", actions::kRegisterPlayer},
                       {"args", {{"name", 7}}}}),
              "Данные действия заданы неверно");
    EXPECT_TRUE(stores.players.state().players.empty());
    EXPECT_EQ(stores.journal.size(), 0);

    // A revoked phone is told, closed, and its token opens nothing any more.
    pairing.revoke(stores.settings.state().remotes.front().id);
    EXPECT_TRUE(waitFor([&] { return phone.closed(); }));
    Display again(port, origin);
    again.ask({{"type", "hello"}, {"token", token.toStdString()}}, "unpaired");
    EXPECT_EQ(again.ask(registerOleg, "unpaired").value("type"), "unpaired");
    EXPECT_TRUE(stores.players.state().players.empty());

    // The display heard every face through all of it.
    snapshot(pausedEvening());
    EXPECT_TRUE(waitFor([&] { return !display.lastFace().isEmpty(); }));
    EXPECT_FALSE(display.closed());
}

// The address as a QR code: a white quiet zone of four modules and the three finder squares a
// camera looks for; the image provider reads the percent-encoded text and keeps modules whole.
TEST(QrImageTest, AnAddressAsAQrCode) {
    const QString address = QStringLiteral("http://192.168.1.20:8080/");
    const QImage code = qrImage(address, 1);
    ASSERT_FALSE(code.isNull());
    const int modules = code.width();
    EXPECT_EQ((modules - 8 - 21) % 4, 0) << "a QR version's size and the quiet zone";
    const auto dark = [&](int x, int y) { return qGray(code.pixel(x, y)) < 128; };
    for (int i = 0; i < modules; ++i) {
        EXPECT_FALSE(dark(i, 0) || dark(0, i) || dark(i, modules - 1) || dark(modules - 1, i));
    }
    const int far = modules - 4 - 7;
    for (const auto& [left, top] : {std::pair{4, 4}, std::pair{far, 4}, std::pair{4, far}}) {
        for (int d = 0; d < 7; ++d) {
            EXPECT_TRUE(dark(left + d, top) && dark(left, top + d) && dark(left + 6, top + d) &&
                        dark(left + d, top + 6))
                << "the finder's ring at " << left << "," << top;
        }
        EXPECT_FALSE(dark(left + 1, top + 1)) << "the light ring";
        EXPECT_TRUE(dark(left + 3, top + 3)) << "the centre";
    }

    QrImageProvider provider;
    QSize size;
    const QImage shown = provider.requestImage(
        QString::fromLatin1(QUrl::toPercentEncoding(address)), &size, QSize(132, 132));
    EXPECT_EQ(size, shown.size());
    EXPECT_EQ(shown.width() % modules, 0) << "whole pixels per module";
    EXPECT_LE(shown.width(), 132);
    EXPECT_EQ(shown, qrImage(address, shown.width() / modules));
}

// A cash night's display reads who is called and the waiting lists from the same face as the
// projector, in the room's language.
TEST(RoomMessagesTest, TheCashFaceCarriesTheCallsAndTheWaitingLists) {
    const Json snapshot = Json::parse(R"({"gameMode":"cash","roomLanguage":"uk",
        "cashCalls":[{"name":"Іван","table":2,"game":"NLH 1/2"}],
        "cashWaiting":[{"game":"NLH 1/2","names":["Ольга","Марта"]}]})");
    const roommessages::Face face = roommessages::faceMessage(snapshot, 0);
    const Json message = Json::parse(face.message.toStdString());
    const Json& f = message.at("face");
    EXPECT_TRUE(f.at("cash").get<bool>());
    EXPECT_EQ(f.at("cashCalls"), Json::array({"Іван, стіл 2 NLH 1/2"}));
    EXPECT_EQ(f.at("waiting").at(0).at("game"), "NLH 1/2");
    EXPECT_EQ(f.at("waiting").at(0).at("names"), "1. Ольга   2. Марта");
    EXPECT_TRUE(roommessages::captionsMessage("uk").contains("projector.waitingList"));
}

}  // namespace
}  // namespace tablemark
