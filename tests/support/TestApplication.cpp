/*
 * Sets up the environment before it creates the application object, because Qt chooses its
 * platform plugin and locale from these variables while QGuiApplication is being constructed.
 */
#include "support/TestApplication.h"

TestApplication::TestApplication(int& argc, char** argv) {
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    if (!qEnvironmentVariableIsSet("VELMORRIN_TEST_ON_SCREEN")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    application.emplace(argc, argv);
    QCoreApplication::setApplicationVersion("2.0.0");
}
