#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/windowmanager.h"
#include "projector/projectorsnapshot.h"
#include "support/waitfor.h"
#include "ui/projector/projectorview.h"

namespace tablemark {
namespace {

using test::waitFor;

// What Qt and QML printed while the room's screen was drawn.
QStringList g_printed;
void keepPrinted(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        g_printed << message;
    }
}

// How tall each kind of text on the room's screen must stand, as a share of the screen's height:
// the height of its capitals and digits.
double leastShare(const QString& role) {
    if (role == QLatin1String("countdown")) {
        return 0.20;
    }
    if (role == QLatin1String("blinds")) {
        return 0.09;
    }
    if (role == QLatin1String("figure")) {
        return 0.05;
    }
    return 0.025;  // captions, the title, the message
}

double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// A text of the room's screen as drawn: its kind, where its letters stand in the window, the
// height of its capitals and its contrast, both taken from the picture.
struct DrawnText {
    QString role;
    QString text;
    QRectF box;        // the letters' box in the window
    double capHeight;  // from the font the text is drawn in
    double inkHeight;  // rows of the picture the letters cover
    double contrast;   // the brightest and darkest pixels in the box
};

class RoomScreenTest : public ::testing::Test {
protected:
    RoomScreenTest() : windows(engine) {
        g_printed.clear();
        m_previousHandler = qInstallMessageHandler(keepPrinted);
        engine.addImportPath(QStringLiteral("qrc:/"));
        EXPECT_TRUE(windows.openProjector(ProjectorMode::Mode::Fullscreen).ok);
        window = windows.projectorWindow();
        view = window ? window->property("view").value<ProjectorView*>() : nullptr;
    }
    ~RoomScreenTest() override {
        windows.closeProjector();
        qInstallMessageHandler(m_previousHandler);
    }

    void show(const ProjectorSnapshot& snapshot, QSize size) {
        window->showNormal();
        window->resize(size);
        view->showSnapshot(snapshot);
        waitFor([&] { return window->size() == size; });
        QCoreApplication::processEvents();
    }

    // Every visible text of the window that says something, measured on `picture`.
    std::vector<DrawnText> drawnTexts(const QImage& picture) {
        std::vector<DrawnText> out;
        collect(window->contentItem(), picture, out);
        return out;
    }

    void collect(QQuickItem* item, const QImage& picture, std::vector<DrawnText>& out) {
        if (!item->isVisible() || item->opacity() <= 0) {
            return;
        }
        const QString text = item->property("text").toString();
        if (item->inherits("QQuickText") && !text.isEmpty()) {
            out.push_back(measure(item, text, picture));
        }
        for (QQuickItem* child : item->childItems()) {
            collect(child, picture, out);
        }
    }

    DrawnText measure(QQuickItem* item, const QString& text, const QImage& picture) {
        DrawnText d;
        d.role = item->property("roomRole").toString();
        d.text = text;
        // Across: the text's content within its item, as it is aligned.
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        const int hAlign = item->property("horizontalAlignment").toInt();
        const double width = std::min(contentWidth, item->width());
        const double x = hAlign == Qt::AlignRight     ? item->width() - width
                         : hAlign == Qt::AlignHCenter ? (item->width() - width) / 2
                                                      : 0;

        // The font as drawn: a text that shrinks to fit says so in its font information.
        QFont font = item->property("font").value<QFont>();
        const QVariant fontInfo = item->property("fontInfo");
        const QVariantMap info = fontInfo.canConvert<QJSValue>()
                                     ? qvariant_cast<QJSValue>(fontInfo).toVariant().toMap()
                                     : fontInfo.toMap();
        if (info.contains(QStringLiteral("pixelSize"))) {
            font.setPixelSize(info.value(QStringLiteral("pixelSize")).toInt());
        }
        const QFontMetricsF metrics(font);
        d.capHeight = metrics.capHeight();
        // Down: from the capitals' top on the first line to the baseline of the last (the
        // baseline offset counts the vertical alignment in).
        const double baseline = item->property("baselineOffset").toDouble();
        const int lines = std::max(1, item->property("lineCount").toInt());
        const double lineStep = lines > 1 ? (contentHeight / lines) : 0;
        const double firstTop = baseline - d.capHeight;
        d.box =
            item->mapRectToScene(QRectF(x, firstTop, width, d.capHeight + (lines - 1) * lineStep));

        // Rows of the picture the letters cross, a little above and below their box.
        const QRect pixels = d.box.adjusted(0, -0.15 * d.capHeight, 0, 0.15 * d.capHeight)
                                 .toAlignedRect()
                                 .intersected(picture.rect());
        std::vector<double> lights;
        int top = -1;
        int bottom = -1;
        for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
            double brightest = 0;
            double darkest = 1;
            for (int column = pixels.left(); column <= pixels.right(); ++column) {
                const double l = luminance(picture.pixel(column, row));
                brightest = std::max(brightest, l);
                darkest = std::min(darkest, l);
                lights.push_back(l);
            }
            // A row the letters cross has a pixel far from the row's background.
            if ((brightest + 0.05) / (darkest + 0.05) > 3.0) {
                top = top < 0 ? row : top;
                bottom = row;
            }
        }
        d.inkHeight = top < 0 ? 0 : bottom - top + 1;
        if (!lights.empty()) {
            std::sort(lights.begin(), lights.end());
            // Leave out a few stray pixels at both ends (the picture's smoothing).
            const std::size_t edge = lights.size() / 400;
            d.contrast = (lights[lights.size() - 1 - edge] + 0.05) / (lights[edge] + 0.05);
        }
        return d;
    }

    // Checks every text of the window in the state `state` at `size`.
    void expectReadable(const char* state, const ProjectorSnapshot& snapshot, QSize size) {
        show(snapshot, size);
        const QImage picture = window->grabWindow();
        ASSERT_EQ(picture.size(), size * window->devicePixelRatio()) << state;
        // TABLEMARK_ROOM_PICTURES=<folder> keeps every picture, to be looked at.
        const QString folder = qEnvironmentVariable("TABLEMARK_ROOM_PICTURES");
        if (!folder.isEmpty()) {
            picture.save(QStringLiteral("%1/%2-%3.png")
                             .arg(folder, QString::fromLatin1(state).replace(' ', '-'))
                             .arg(size.width()));
        }
        const std::vector<DrawnText> texts = drawnTexts(picture);
        ASSERT_FALSE(texts.empty()) << state;
        const double height = size.height();
        const QString where = QStringLiteral("%1 at %2×%3: ")
                                  .arg(QString::fromLatin1(state))
                                  .arg(size.width())
                                  .arg(size.height());
        for (const DrawnText& t : texts) {
            const std::string what = (where + t.text).toStdString();
            ASSERT_FALSE(t.role.isEmpty()) << what << " is a text of no known kind";
            EXPECT_GE(t.capHeight / height, leastShare(t.role))
                << what << " (" << t.role.toStdString() << ")";
            EXPECT_GE(t.contrast, 7.0) << what;
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(t.box.adjusted(1, 1, -1, -1)))
                << what << " stands outside the screen";
        }
        // No two texts run into each other.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF overlap = texts[i].box.intersected(texts[j].box);
                EXPECT_TRUE(overlap.width() < 2 || overlap.height() < 2)
                    << (where + texts[i].text + QStringLiteral(" and ") + texts[j].text)
                           .toStdString()
                    << " overlap";
            }
        }
        // The countdown's digits as the picture shows them.
        for (const DrawnText& t : texts) {
            if (t.role == QLatin1String("countdown")) {
                EXPECT_GE(t.inkHeight / height, 0.20)
                    << where.toStdString() << t.text.toStdString();
            }
        }
    }

    QtMessageHandler m_previousHandler = nullptr;
    QQmlEngine engine;
    WindowManager windows;
    QQuickWindow* window = nullptr;
    ProjectorView* view = nullptr;
};

Level blind(qint64 small, qint64 ante, qint64 seconds = 1200) {
    return Level{QStringLiteral("b%1").arg(small),
                 LevelType::Blind,
                 small,
                 small * 2,
                 ante,
                 seconds,
                 std::nullopt};
}
Level pause(LevelType type, qint64 seconds) {
    return Level{QStringLiteral("p%1").arg(seconds), type, 0, 0, 0, seconds, QStringLiteral("p")};
}

// An evening under way: twelve levels, a break after the fourth, a registration close after the
// sixth; 48 entries, 31 still in.
ProjectorSnapshot evening() {
    ProjectorSnapshot s;
    s.tournamentName = QStringLiteral("Пʼятничний турнір");
    s.levels = {blind(100, 0),
                blind(150, 25),
                blind(200, 25),
                blind(300, 50),
                pause(LevelType::Break, 900),
                blind(400, 50),
                blind(500, 75),
                pause(LevelType::RegistrationClose, 60),
                blind(600, 100),
                blind(800, 100),
                blind(1000, 200),
                blind(10000, 2000),
                blind(20000, 4000)};
    s.currentLevelIndex = 2;
    s.timeRemainingMs = 754'000;
    s.totalElapsedMs = 3'000'000;
    s.isRunning = true;
    s.totalEntries = 48;
    s.playersIn = 31;
    s.avgStack = 46'452;
    s.chipCount = 1'440'000;
    s.totalPot = 96'000;
    s.currency = QStringLiteral("₴");
    s.nextBreakMs = 2'554'000;
    s.lateRegistrationLevels = 6;
    s.lateRegRemainingMs = 5'554'000;
    s.registrationOpen = true;
    s.totalRebuys = 17;
    s.rebuyTypes = {{QStringLiteral("r"), QStringLiteral("Ребай"), 1000, 10000, false},
                    {QStringLiteral("a"), QStringLiteral("Адд-он"), 1500, 20000, true}};
    for (int place = 1; place <= 7; ++place) {
        FinalPayout p;
        p.place = place;
        p.amount = 40'000 / place;
        s.suggestedPayouts.push_back(p);
    }
    return s;
}

struct State {
    const char* name;
    ProjectorSnapshot snapshot;
};

std::vector<State> states() {
    std::vector<State> out;
    out.push_back({"running", evening()});
    ProjectorSnapshot paused = evening();
    paused.isRunning = false;
    paused.isPaused = true;
    paused.roomMessage = QStringLiteral("Колор-ап на перерві: фішки по 25 знімаємо");
    out.push_back({"paused with a message", paused});
    ProjectorSnapshot lastMinute = evening();
    lastMinute.timeRemainingMs = 17'000;
    out.push_back({"last minute", lastMinute});
    ProjectorSnapshot onBreak = evening();
    onBreak.currentLevelIndex = 4;
    onBreak.timeRemainingMs = 420'000;
    out.push_back({"break", onBreak});
    ProjectorSnapshot closed = evening();
    closed.currentLevelIndex = 9;
    closed.registrationOpen = false;
    closed.lateRegRemainingMs = 0;
    closed.totalAddons = 12;
    closed.rebuyTypes.erase(closed.rebuyTypes.begin());
    out.push_back({"registration closed", closed});
    ProjectorSnapshot finalised = closed;
    finalised.prizesFinalized = true;
    finalised.finalPayouts = finalised.suggestedPayouts;
    finalised.suggestedPayouts.clear();
    out.push_back({"finalised prizes", finalised});
    ProjectorSnapshot longName = evening();
    longName.tournamentName = QStringLiteral(
        "Щотижневий турнір клубу «Ройял Флеш» — відбірковий етап зимової серії, день другий");
    longName.roomLanguage = QStringLiteral("ru");
    out.push_back({"long name, in Russian", longName});
    ProjectorSnapshot crowd = closed;
    crowd.currentLevelIndex = 11;
    crowd.totalEntries = 300;
    crowd.playersIn = 287;
    crowd.avgStack = 104'530;
    crowd.chipCount = 30'000'000;
    crowd.totalPot = 1'350'000;
    crowd.totalRebuys = 214;
    crowd.suggestedPayouts.clear();
    for (int place = 1; place <= 45; ++place) {
        FinalPayout p;
        p.place = place;
        p.amount = 300'000 / place;
        crowd.suggestedPayouts.push_back(p);
    }
    crowd.roomLanguage = QStringLiteral("en");
    out.push_back({"300 players, in English", crowd});
    ProjectorSnapshot cash;
    cash.gameMode = QStringLiteral("cash");
    cash.isRunning = true;
    cash.sessionElapsedMs = 9'723'000;
    cash.cashSmallBlind = 5;
    cash.cashBigBlind = 10;
    cash.playersIn = 17;
    cash.timeToNextBreakMs = 1'200'000;
    cash.roomMessage = QStringLiteral("Стіл 3 відкрито");
    out.push_back({"cash", cash});
    out.push_back({"no levels", ProjectorSnapshot{}});
    return out;
}

// Every text the room sees, in every state, at the three screen sizes: its capitals at least
// their share of the screen's height (the countdown 20 %, the blinds 9 %, a figure 5 %, a
// caption 2.5 %), at 7 : 1 or better on what is behind it, on the screen and clear of the
// others.
TEST_F(RoomScreenTest, EveryTextIsReadableAcrossTheRoom) {
    ASSERT_NE(view, nullptr);
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(3840, 2160)}) {
        for (const State& state : states()) {
            expectReadable(state.name, state.snapshot, size);
        }
    }
    EXPECT_TRUE(g_printed.isEmpty())
        << "the room's screen printed: " << g_printed.join(QLatin1Char('\n')).toStdString();
}

// The room sees a paused clock as paused: the word, and the digits dimmed.
TEST_F(RoomScreenTest, APausedClockLooksPaused) {
    ProjectorSnapshot running = evening();
    show(running, QSize(1920, 1080));
    auto* paused = window->findChild<QQuickItem*>("projectorPaused");
    auto* clock = window->findChild<QQuickItem*>("projectorClock");
    ASSERT_NE(paused, nullptr);
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(paused->isVisible());
    const QColor bright = clock->property("color").value<QColor>();
    running.isRunning = false;
    running.isPaused = true;
    show(running, QSize(1920, 1080));
    EXPECT_TRUE(paused->isVisible());
    EXPECT_LT(clock->property("color").value<QColor>().lightnessF(), bright.lightnessF());
}

}  // namespace
}  // namespace tablemark
