/*
 * Runs the GoogleTest tests inside a Qt application, whose class and screen platform are chosen at
 * compile time.
 */
#include <gtest/gtest.h>

#ifdef TABLEMARK_TEST_GUI
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#ifdef TABLEMARK_SCREENS_CONFIG
Q_IMPORT_QML_PLUGIN(TablemarkPlugin)
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TABLEMARK_SCREENS_CONFIG
    // One virtual 1920 × 1080 monitor, so window placement can be checked without a display.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TABLEMARK_SCREENS_CONFIG);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    // Qt reads QT_QPA_PLATFORM while the application object is built, so the variable has to be
    // settled above this line.
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
