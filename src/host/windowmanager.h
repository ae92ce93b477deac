#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <functional>
#include <optional>

#include "host/commandregistry.h"

class QQmlEngine;
class QScreen;
#include <QQuickWindow>

namespace tablemark {

// The first monitor as the window system reports it.
struct MonitorInfo {
    QSize physicalSize;  // in the monitor's physical pixels
    qreal devicePixelRatio = 1.0;
};
// Nothing when the monitor list cannot be had or is empty.
using MonitorProvider = std::function<std::optional<MonitorInfo>()>;

// Owns the main window and the one projector window: creates them from their QML roots and
// presents the projector full screen, on the right half of the first monitor, or as a small
// window that stays on top. Lives on, and is only used from, the GUI thread.
class WindowManager : public QObject, public ProjectorWindows {
    Q_OBJECT
public:
    explicit WindowManager(QQmlEngine& engine, QObject* parent = nullptr);
    ~WindowManager() override;

    static std::optional<MonitorInfo> firstScreen();
    void setMonitorProvider(MonitorProvider provider) { m_monitors = std::move(provider); }

    // Creates and shows the main window; returns the error text, or "" on success.
    QString showMainWindow(const QUrl& source);
    void setProjectorSource(const QUrl& source) { m_projectorSource = source; }

    // Deletes both windows at once (shutdown).
    void destroyWindows();

    QQuickWindow* mainWindow() const { return m_main; }
    QQuickWindow* projectorWindow() const { return m_projector; }

    CallResult openProjector(ProjectorMode::Mode mode) override;
    CallResult setProjectorMode(ProjectorMode::Mode mode) override;
    CallResult closeProjector() override;

signals:
    // The projector window went away, by a command or by being closed some other way.
    void projectorClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow* createWindow(const QUrl& source, QString* error);
    void present(ProjectorMode::Mode mode);
    // The screen the projector fills in full screen.
    QScreen* projectorScreen() const;
    void presentFullScreen();
    void presentHalf();
    void presentPip();
    void forgetProjector();

    QQmlEngine& m_engine;
    MonitorProvider m_monitors;
    QUrl m_projectorSource;
    QPointer<QQuickWindow> m_main;
    QPointer<QQuickWindow> m_projector;
};

}  // namespace tablemark
