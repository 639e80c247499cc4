/*
 * Runs the tests, or serves as a subprocess when that is requested, with Qt warnings and worse
 * counted as test failures.
 */
#include <gtest/gtest.h>

#include "support/Subprocess.h"
#include "support/TestApplication.h"

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of the arguments before the application reads them.
    testing::InitGoogleTest(&argc, argv);
    const TestApplication application(argc, argv);
    qInstallMessageHandler(FailOnWarning);
    return Subprocess::IsRequested() ? Subprocess::Serve() : RUN_ALL_TESTS();
}
