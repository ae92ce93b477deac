/*
 * Opens, switches and closes a real projector window and checks its geometry, flags and
 * visibility. Requests go by name through the command registry to the window manager, and the
 * fixture waits for the reply before a test looks at the window. The window pointer is asked for
 * afresh after most commands, because it is null whenever nothing is open. The expected rectangles
 * assume a 1920 × 1080 screen at scale 1.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "host/commandregistry.h"
#include "host/storagecommands.h"
#include "host/storageworker.h"
#include "host/windowmanager.h"
#include "support/waitfor.h"

// GoogleTest finds PrintTo through the namespace of its argument, so the overload must sit where
// QRect does, which these macros provide when Qt is built inside a namespace. A failed comparison
// then prints as "960,0 960x1080".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace tablemark {
namespace {

using test::waitFor;

// Drives the projector window through the host's commands, as the settings screen does, on one
// virtual 1920 × 1080 monitor.
class ProjectorWindowsTest : public ::testing::Test {
protected:
    // The window's QML is loaded through this engine, and the import path lets it find modules
    // kept in the program's resources.
    ProjectorWindowsTest()
        : worker(std::make_shared<StorageCommands>(temp.path(), nullptr)),
          windows(engine),
          registry(worker, &windows) {
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    // Closes the window and handles the events this leaves while the engine and the manager still
    // exist; the members are destroyed only after this body.
    ~ProjectorWindowsTest() override {
        windows.closeProjector();
        QCoreApplication::processEvents();
    }

    // Turns a call answered by callback into a plain return value. If no reply comes in time the
    // result is a failure, so a test checking ok fails instead of reading an empty optional. The
    // last round of events lets the window system's follow-up arrive before the caller compares
    // anything.
    CallResult command(const char* name, const Json& args = Json::object()) {
        std::optional<CallResult> reply;
        registry.call(QString::fromLatin1(name), args, [&](const CallResult& r) { reply = r; });
        EXPECT_TRUE(waitFor([&] { return reply.has_value(); }));
        QCoreApplication::processEvents();
        return reply.value_or(CallResult::failure("no reply"));
    }
    QQuickWindow* projector() { return windows.projectorWindow(); }
    // Where the window stands (its frame's top-left) and how large its content is.
    QRect placement() { return QRect(projector()->framePosition(), projector()->size()); }
    // Like placement(), it needs an open window, since projector() is null otherwise.
    bool flag(Qt::WindowType f) { return projector()->flags().testFlag(f); }

    // The order matters: members are built from top to bottom and destroyed in reverse. The
    // registry uses the worker and the windows, and the windows use the engine, so each must
    // outlive what comes after it.
    QTemporaryDir temp;
    QQmlEngine engine;
    StorageWorker worker;
    WindowManager windows;
    CommandRegistry registry;
};

TEST_F(ProjectorWindowsTest, OpensFullScreenByDefaultAndShowsTheEmptyStructureCaption) {
    ASSERT_TRUE(command("open_projector").ok);
    ASSERT_NE(projector(), nullptr);
    EXPECT_EQ(projector()->title(), "Stackwatch - Projector");
    EXPECT_TRUE(projector()->isVisible());
    EXPECT_EQ(projector()->visibility(), QWindow::FullScreen);
    // It takes the whole screen itself, as it must where no window manager would grow it.
    EXPECT_EQ(projector()->geometry(), projector()->screen()->geometry());
    EXPECT_TRUE(flag(Qt::FramelessWindowHint));
    EXPECT_FALSE(flag(Qt::WindowStaysOnTopHint));

    auto* caption = projector()->findChild<QQuickItem*>("emptyStructureCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->property("text").toString(), "Додайте рівні блайндів");
}

TEST_F(ProjectorWindowsTest, OpeningAgainLeavesTheOpenWindowAsItIs) {
    ASSERT_TRUE(command("open_projector", {{"mode", "half"}}).ok);
    QQuickWindow* first = projector();
    ASSERT_TRUE(command("open_projector", {{"mode", "pip"}}).ok);
    // The same window with the half-screen size and no stay-on-top flag shows that the second
    // call's "pip" was ignored, although the command succeeded.
    EXPECT_EQ(projector(), first);
    EXPECT_FALSE(flag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(projector()->size(), QSize(960, 1080));
}

TEST_F(ProjectorWindowsTest, EveryModeSetsItsGeometryAndFlags) {
    struct Case {
        const char* mode;
        QRect geometry;  // outer position and inner size; empty: not checked
        bool frameless;
        bool onTop;
        QWindow::Visibility visibility;
    };
    // The rows run one after another on a single window, so each also checks that the mode before
    // it was undone. Fullscreen has to drop pip's stay-on-top flag, and window has to drop the
    // frameless one and leave full screen.
    const Case cases[] = {
        {"half", QRect(960, 0, 960, 1080), false, false, QWindow::Windowed},
        {"pip", QRect(), false, true, QWindow::Windowed},
        {"fullscreen", QRect(0, 0, 1920, 1080), true, false, QWindow::FullScreen},
        {"window", QRect(), false, true, QWindow::Windowed},
        {"half", QRect(960, 0, 960, 1080), false, false, QWindow::Windowed},
    };
    ASSERT_TRUE(command("open_projector", {{"mode", "window"}}).ok);
    EXPECT_EQ(projector()->size(), QSize(640, 480));
    EXPECT_TRUE(flag(Qt::WindowStaysOnTopHint));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(command("set_projector_mode", {{"mode", c.mode}}).ok);
        // The rows with an empty rectangle have no fixed position to compare, only the 640 × 480
        // size.
        if (!c.geometry.isEmpty()) {
            EXPECT_EQ(placement(), c.geometry);
        } else {
            EXPECT_EQ(projector()->size(), QSize(640, 480));
        }
        EXPECT_EQ(flag(Qt::FramelessWindowHint), c.frameless);
        EXPECT_EQ(flag(Qt::WindowStaysOnTopHint), c.onTop);
        EXPECT_EQ(projector()->visibility(), c.visibility);
    }

    const QRect before = placement();
    // The command still answers ok for a mode it does not know, so only the unchanged placement
    // shows that it was ignored.
    ASSERT_TRUE(command("set_projector_mode", {{"mode", "sideways"}}).ok);
    EXPECT_EQ(placement(), before) << "an unknown mode changes nothing";
}

TEST_F(ProjectorWindowsTest, HalfIsMeasuredInThePhysicalPixelsOfTheFirstMonitor) {
    struct Case {
        const char* name;
        std::optional<MonitorInfo> monitor;
        QRect geometry;
    };
    // The expected rectangle is the right half of the monitor's pixels divided by its scale. At
    // 200 %, 3840 × 2160 becomes 1920 × 1080, so the half starts at 960 and is 960 wide; at 100 %,
    // 2560 × 1440 gives 1280 and 1280. With no monitor the half is that of 1920 × 1080.
    const Case cases[] = {
        {"no monitor", std::nullopt, QRect(960, 0, 960, 1080)},
        {"4K at 200 %", MonitorInfo{QSize(3840, 2160), 2.0}, QRect(960, 0, 960, 1080)},
        {"2560 × 1440 at 100 %", MonitorInfo{QSize(2560, 1440), 1.0}, QRect(1280, 0, 1280, 1440)},
    };
    ASSERT_TRUE(command("open_projector", {{"mode", "pip"}}).ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the command, because the monitor is asked for when the mode is applied. The
        // last row shows this: its rectangle differs from the two before it.
        windows.setMonitorProvider([&] { return c.monitor; });
        ASSERT_TRUE(command("set_projector_mode", {{"mode", "half"}}).ok);
        EXPECT_EQ(placement(), c.geometry);
    }
}

TEST_F(ProjectorWindowsTest, TheMainWindowHearsWhenTheProjectorGoesAway) {
    int closed = 0;
    QObject::connect(&windows, &WindowManager::projectorClosed, [&] { ++closed; });
    ASSERT_TRUE(command("open_projector").ok);
    // Closed by the system (its window manager, a key in it), not by the command.
    projector()->close();
    EXPECT_TRUE(waitFor([&] { return closed == 1; }));
    EXPECT_EQ(projector(), nullptr);
    ASSERT_TRUE(command("open_projector").ok);
    ASSERT_TRUE(command("close_projector").ok);
    // No wait is needed here, since command() has already handled the events that follow the
    // reply. The count shows that closing by command is announced just like closing by the system.
    EXPECT_EQ(closed, 2);
    ASSERT_TRUE(command("close_projector").ok);
    EXPECT_EQ(closed, 2) << "nothing was open";
}

TEST_F(ProjectorWindowsTest, ClosingIsHarmlessWhenNothingIsOpen) {
    // Changing the mode needs an open window and fails without one, while closing succeeds either
    // way. Both are repeated after a close to show that the manager has let go of the old window.
    EXPECT_EQ(command("set_projector_mode", {{"mode", "pip"}}).error, "Projector window not found");
    ASSERT_TRUE(command("open_projector", {{"mode", "pip"}}).ok);
    EXPECT_TRUE(command("close_projector").ok);
    EXPECT_EQ(projector(), nullptr);
    EXPECT_TRUE(command("close_projector").ok);
    EXPECT_EQ(command("set_projector_mode", {{"mode", "pip"}}).error, "Projector window not found");

    ASSERT_TRUE(command("open_projector", {{"mode", "pip"}}).ok) << "it opens again";
    projector()->close();  // the room's operator closes it by its own controls
    ASSERT_TRUE(waitFor([&] { return projector() == nullptr; }));
}

}  // namespace
}  // namespace tablemark
