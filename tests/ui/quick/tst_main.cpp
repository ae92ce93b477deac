#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

#include "app/appcontext.h"
#include "ui/components/iconprovider.h"
#include "ui/projector/projectorpictures.h"
#include "uitesthooks.h"

Q_IMPORT_QML_PLUGIN(TablemarkPlugin)

// Runs the QML tests against the real stores and view models, on a temporary data directory.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        tablemark::IconProvider::install(*engine);
        tablemark::ProjectorPictures::install(*engine);
        // One application for every test file, as one main window holds one set of stores.
        if (!m_context) {
            m_context = std::make_unique<tablemark::AppContext>(m_data.path());
            m_hooks = std::make_unique<tablemark::UiTestHooks>(*m_context);
        }
        m_context->furnish(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("hooks"), m_hooks.get());
    }
    void cleanupTestCase() {
        m_hooks.reset();
        m_context.reset();
    }

private:
    QTemporaryDir m_data;
    std::unique_ptr<tablemark::AppContext> m_context;
    std::unique_ptr<tablemark::UiTestHooks> m_hooks;
};

QUICK_TEST_MAIN_WITH_SETUP(tablemark_ui, Setup)

#include "tst_main.moc"
