/*
 * Formats each event as a debug line and goes no further. Both senders hand a name and text
 * parameters to Drop, which writes the pairs in key order, as the map sorts them.
 */
#include "services/analytics/appflyer_tracking_event.h"

#include <map>
#include <string>

#include "engine/log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytic_handle.h"

namespace rp {

namespace {

void Drop(const std::string& name, const std::map<std::string, std::string>& parameters) {
  std::string line = "attribution event \"" + name + "\" not sent (this game sends none):";
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  Log().debug("{}", line);
}

}  // namespace

void AppflyerTrackingEvent::SendCompleteLevel(Engine& engine) {
  const int level = AdsManager::LEVEL(engine);
  // Level 7 gives "af_level_7" with level=007, level 20 is still written, and level 21 stops here.
  if (level > kMaxLevelSent) return;
  Drop("af_level_" + std::to_string(level), {{"level", FirebaseAnalyticHandle::GetStringByInt(level)}});
}

void AppflyerTrackingEvent::af_level_achieved(Engine&, int level, int score) {
  Drop("af_level_achieved", {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
}

}  // namespace rp
