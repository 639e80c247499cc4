#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>

/// The application object of a test or a benchmark: cut off from the user's own folders, and offscreen unless the
/// environment variable VELMORRIN_TEST_ON_SCREEN is set.
class TestApplication {
public:
    TestApplication(int& argc, char** argv);

private:
    QTemporaryDir home;
    std::optional<QGuiApplication> application;
};
