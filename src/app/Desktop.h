#pragma once

#include "platform/scene/Scene.h"

/// Running the app on a desktop computer, once there is an application object.
namespace Desktop {

/// Names the application, and gives the user's own data folder, device and a fresh seed.
Environment SetUp();
/// Opens the window and returns when the app has been closed.
int Run(Scene& scene);
/// Runs the open window until the app is closed: by the user, or as the user's close does, by the loss of the window or
/// by the system's SIGTERM, SIGINT or SIGHUP. Returns what the application's event loop returns.
int RunUntilClosed(Stage& window);

}  // namespace Desktop
