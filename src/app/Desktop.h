#pragma once

#include "platform/scene/Scene.h"

/// Running the app on a desktop computer, once there is an application object.
namespace Desktop {

/// Names the application, and gives the user's own data folder, device and a fresh seed.
Environment SetUp();
/// Opens the window and returns when the user has closed it.
int Run(Scene& scene);

}  // namespace Desktop
