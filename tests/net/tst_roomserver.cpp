#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebSocket>
#include <memory>

#include "bridge/events.h"
#include "bridge/fakebridge.h"
#include "engine/persist/fields.h"
#include "net/networkhost.h"
#include "net/qrimage.h"
#include "net/roomserver.h"
#include "projector/projectorsnapshot.h"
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

    FakeBridge bridge;
    NetworkHost host{bridge};
};

// The page and its two files come from the program; nothing else is served, whatever the path.
TEST_F(RoomServerTest, ServesOnlyItsOwnPages) {
    serve();
    const auto [status, page] = get("/");
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(page.contains("<script src=\"/display.js\">"));
    EXPECT_EQ(get("/display.js").first, 200);
    EXPECT_EQ(get("/display.css").first, 200);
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
    EXPECT_EQ(face.value("captions").toObject().value("projector.paused").toString(), "ПАУЗА");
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
    snapshot(running);
    ASSERT_TRUE(waitFor([&] { return early.lastFace().value("running").toBool(); }));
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

}  // namespace
}  // namespace tablemark
