#pragma once
// Puts the analytics services into a running game: the FirebaseManager with its four
// handles (analytics, crash reports, messaging, remote config, in that order) on objects
// that survive scene changes, and the makeover flow's analytics hook on the facades.
// `userId` gives the device id that becomes the analytics user id.
#include <functional>
#include <string>

namespace rp {

class Engine;

void InstallAnalytics(Engine& engine, std::function<std::string()> userId);

}  // namespace rp
