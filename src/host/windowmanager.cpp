/*
 * Creates the main window and at most one projector window from QML, and arranges the projector in
 * one of three ways. openProjector and setProjectorMode both end in present, which expects
 * m_projector to be set. The manager filters the events of both windows: a close is noticed there
 * and dealt with later from the event loop, and forgetProjector is where a closed projector is let
 * go and announced.
 */
#include "host/windowmanager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include "host/accessiblecontrols.h"
#include "host/appconfig.h"

namespace tablemark {

namespace {

constexpr int kPipWidth = 640;
constexpr int kPipHeight = 480;
// The right half of a 1920 × 1080 monitor, used when no monitor is reported.
constexpr int kFallbackHalfWidth = 960;
constexpr int kFallbackHeight = 1080;

Qt::WindowFlags withFlag(Qt::WindowFlags flags, Qt::WindowType flag, bool on) {
    return on ? (flags | flag) : (flags & ~Qt::WindowFlags(flag));
}

void setDecorated(QWindow* w, bool decorated, bool onTop) {
    // Starts from the current flags so that the others survive; only the frame and stay-on-top
    // bits are switched.
    Qt::WindowFlags flags = w->flags() | Qt::Window;
    flags = withFlag(flags, Qt::FramelessWindowHint, !decorated);
    flags = withFlag(flags, Qt::WindowStaysOnTopHint, onTop);
    if (flags != w->flags()) {
        w->setFlags(flags);
    }
}

}  // namespace

WindowManager::WindowManager(QQmlEngine& engine, QObject* parent)
    : QObject(parent),
      m_engine(engine),
      m_monitors(&WindowManager::firstScreen),
      m_projectorSource(QStringLiteral("qrc:/Tablemark/projector/ProjectorWindow.qml")) {}

WindowManager::~WindowManager() {
    destroyWindows();
}

void WindowManager::destroyWindows() {
    // Deleting null does nothing, and the tracked pointers turn null once their window is deleted,
    // so a repeated call has no effect.
    delete m_projector.data();
    delete m_main.data();
}

std::optional<MonitorInfo> WindowManager::firstScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty() || !screens.first()) {
        return std::nullopt;
    }
    const QScreen* screen = screens.first();
    const qreal ratio = screen->devicePixelRatio();
    // QScreen reports device-independent pixels: 960 × 540 at ratio 2 gives a physical size of
    // 1920 × 1080. presentHalf divides by the ratio again.
    return MonitorInfo{(QSizeF(screen->size()) * ratio).toSize(), ratio};
}

QQuickWindow* WindowManager::createWindow(const QUrl& source, QString* error) {
    QQmlComponent component(&m_engine, source);
    QObject* object = component.create();
    // Qt Quick's accessibility is in place once a window exists.
    reportDisabledControls();
    auto* window = qobject_cast<QQuickWindow*>(object);
    // The cast gives null both when creation failed and when the root object is of another type;
    // isError tells the two apart for the message.
    if (!window) {
        *error = component.isError() ? component.errorString().trimmed()
                                     : QStringLiteral("%1 is not a window").arg(source.toString());
        delete object;
        return nullptr;
    }
    // Keeps QML garbage collection away from the window; destroyWindows and forgetProjector end
    // its life.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    return window;
}

QString WindowManager::showMainWindow(const QUrl& source) {
    QString error;
    QQuickWindow* window = createWindow(source, &error);
    if (!window) {
        return error;
    }
    m_main = window;
    window->setObjectName(QStringLiteral("main"));
    window->setTitle(QString::fromUtf8(appconfig::kProductName));
    window->setMinimumSize(QSize(appconfig::kMainMinWidth, appconfig::kMainMinHeight));
    window->resize(appconfig::kMainWidth, appconfig::kMainHeight);
    if (const QScreen* screen = window->screen()) {
        // Centres the window in the area that panels leave free: 1000 × 700 within 1920 × 1040 at
        // the origin goes to 460, 170. This precedes show(), so the window is not first seen
        // elsewhere.
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->setPosition(frame.topLeft());
    }
    window->installEventFilter(this);
    window->show();
    window->requestActivate();
    return {};
}

CallResult WindowManager::openProjector(ProjectorMode::Mode mode) {
    // An open projector keeps its present mode; the argument counts only for a new window.
    if (m_projector) {
        return CallResult::success();
    }
    QString error;
    QQuickWindow* window = createWindow(m_projectorSource, &error);
    if (!window) {
        return CallResult::failure(error);
    }
    m_projector = window;
    window->setObjectName(QStringLiteral("projector"));
    window->setTitle(QString::fromUtf8(appconfig::kProjectorTitle));
    window->installEventFilter(this);
    present(mode);
    return CallResult::success();
}

CallResult WindowManager::setProjectorMode(ProjectorMode::Mode mode) {
    if (!m_projector) {
        return CallResult::failure(QStringLiteral("Projector window not found"));
    }
    present(mode);
    return CallResult::success();
}

void WindowManager::present(ProjectorMode::Mode mode) {
    switch (mode) {
        case ProjectorMode::Mode::Fullscreen:
            presentFullScreen();
            break;
        case ProjectorMode::Mode::Half:
            presentHalf();
            break;
        case ProjectorMode::Mode::Pip:
            presentPip();
            break;
    }
}

CallResult WindowManager::closeProjector() {
    if (m_projector) {
        // close() can send a close event through eventFilter, which queues forgetProjector too.
        // The direct call clears m_projector, and a call that finds it null does nothing, so one
        // window is not announced twice.
        m_projector->close();
        forgetProjector();
    }
    return CallResult::success();
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    // Closed through its own window controls: the projector is gone until opened again.
    if (watched == m_projector.data() && event->type() == QEvent::Close) {
        QMetaObject::invokeMethod(this, &WindowManager::forgetProjector, Qt::QueuedConnection);
    }
    // The main window closing ends the evening's program: the room's window goes with it, or
    // it would stay frozen and keep the process (and the data folder's lock) alive.
    if (watched == m_main.data() && event->type() == QEvent::Close) {
        // The filter sees the event before the window does, and the window may still refuse to
        // close. The queued check looks at the outcome: a main window that is still visible keeps
        // its projector.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_main && !m_main->isVisible()) {
                    closeProjector();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowManager::forgetProjector() {
    if (QQuickWindow* window = m_projector.data()) {
        // Cleared before hide() and the signal, so code run by either sees no projector and can
        // open a new one. deleteLater keeps the object alive until control is back in the event
        // loop.
        m_projector.clear();
        window->hide();
        window->deleteLater();
        emit projectorClosed();
    }
}

QScreen* WindowManager::projectorScreen() const {
    // With more than one screen, the room's is one the main window is not on.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* mainScreen = m_main ? m_main->screen() : QGuiApplication::primaryScreen();
    for (QScreen* screen : screens) {
        if (screen != mainScreen) {
            return screen;
        }
    }
    // Reached with a single screen, which both windows then share, or with none, where the
    // projector's own screen is the last resort.
    return mainScreen ? mainScreen : m_projector->screen();
}

void WindowManager::presentFullScreen() {
    // Also drops the stay-on-top flag that presentPip may have set.
    setDecorated(m_projector, false, false);
    // Without a window manager (a kiosk's bare X server) nobody grows a full-screen window:
    // it takes the whole screen's geometry itself.
    if (QScreen* screen = projectorScreen()) {
        m_projector->setScreen(screen);
        m_projector->setGeometry(screen->geometry());
    }
    m_projector->showFullScreen();
}

void WindowManager::presentHalf() {
    setDecorated(m_projector, true, false);
    // Leaves full screen before sizing, so the size and position below apply to a normal window.
    m_projector->showNormal();
    // The monitor reports physical pixels; Qt places windows in device-independent ones.
    const auto monitor = m_monitors ? m_monitors() : std::nullopt;
    QSize physical(2 * kFallbackHalfWidth, kFallbackHeight);
    qreal ratio = 1.0;
    if (monitor && !monitor->physicalSize.isEmpty()) {
        physical = monitor->physicalSize;
        ratio = monitor->devicePixelRatio > 0 ? monitor->devicePixelRatio : 1.0;
    }
    // A 1920 × 1080 monitor at ratio 1.5 gives halfWidth 960, so the window becomes 640 × 720 at x
    // = 640. The fallback gives 960 × 1080 at x = 960.
    const int halfWidth = physical.width() / 2;
    m_projector->resize(qRound(halfWidth / ratio), qRound(physical.height() / ratio));
    m_projector->setFramePosition(QPoint(qRound(halfWidth / ratio), 0));
}

void WindowManager::presentPip() {
    setDecorated(m_projector, true, true);
    m_projector->showNormal();
    // Sets the size only; the position is left to the window system.
    m_projector->resize(kPipWidth, kPipHeight);
}

}  // namespace tablemark
