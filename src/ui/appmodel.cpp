/*
 * Keeps one process-wide pointer to the application model and hands it to QML.
 */
#include "ui/appmodel.h"

#include <QJSEngine>

namespace tablemark {

namespace {
AppModel* g_app = nullptr;
}

void AppModel::setInstance(AppModel* app) { g_app = app; }
AppModel* AppModel::instance() { return g_app; }

AppModel* AppForeign::create(QQmlEngine*, QJSEngine* engine) {
    Q_ASSERT_X(g_app, "App", "the application model is set before QML loads");
    // Without this the QML engine would own, and delete, the returned singleton.
    QJSEngine::setObjectOwnership(g_app, QJSEngine::CppOwnership);
    Q_UNUSED(engine);
    return g_app;
}

}  // namespace tablemark
