#pragma once
// What the publisher SDK is told about this game and the desktop it runs on: the app's
// identifier, name and version, the machine (from the system's own description), the
// graphics device the renderer draws with, the display and the system language.
#include "sdk/core/repos/device_facts.h"

namespace rp {

class Engine;

kovrin::DeviceFacts DesktopDeviceFacts(Engine& engine);

}  // namespace rp
