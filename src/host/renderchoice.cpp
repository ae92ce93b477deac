#include "host/renderchoice.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace tablemark {

namespace {

// The OpenGL renderer's name, or "" when no context can be made.
QString openGlRenderer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) {
        return {};
    }
    const auto* name = context.functions()->glGetString(GL_RENDERER);
    const QString renderer =
        name ? QString::fromLatin1(reinterpret_cast<const char*>(name)) : QString();
    context.doneCurrent();
    return renderer;
}

// Whether the machine shows any graphics device a driver could use: a DRM node or NVIDIA's own.
// Without one, OpenGL could only be a software rasteriser, and loading it to find that out costs
// a tenth of a second of the start.
bool hasGraphicsDevice() {
    const QDir drm(QStringLiteral("/dev/dri"));
    return !drm.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System)
                .isEmpty() ||
           QFileInfo::exists(QStringLiteral("/dev/nvidia0"));
}

bool isSoftwareRasteriser(const QString& renderer) {
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer.contains(QLatin1String(software), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return renderer.isEmpty();
}

}  // namespace

QString chooseRenderer() {
    for (const char* variable : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        if (qEnvironmentVariableIsSet(variable)) {
            return QStringLiteral("as set by %1=%2")
                .arg(QLatin1String(variable), qEnvironmentVariable(variable));
        }
    }
    const bool device = hasGraphicsDevice();
    const QString renderer = device ? openGlRenderer() : QString();
    if (isSoftwareRasteriser(renderer)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // A changed frame is drawn at once rather than after the platform's 5 ms idle delay, so
        // the clock's second costs one wake-up instead of two. Animations stay paced by their
        // own 16 ms timer, since the software loop has no vsync to wait for.
        if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
            qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        }
        if (!device) {
            return QStringLiteral("software adaptation (no graphics device)");
        }
        return QStringLiteral("software adaptation (no hardware OpenGL%1)")
            .arg(renderer.isEmpty() ? QString() : QStringLiteral(": ") + renderer);
    }
    return QStringLiteral("OpenGL on %1").arg(renderer);
}

}  // namespace tablemark
