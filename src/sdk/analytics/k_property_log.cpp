/*
 * Carries one player property with its priority and level, and writes them as JSON fields.
 */
#include "sdk/analytics/k_property_log.h"

namespace kovrin {

// Only the priority is checked against negative numbers; the level is kept as given.
KPropertyLog::KPropertyLog(KAnalytics& analytics, std::string pNameIn, std::string pValueIn, int priorityIn,
                           int currentLevelIn)
    : BaseKovrinLog(analytics, "KPropertyLog"),
      pName(std::move(pNameIn)),
      pValue(std::move(pValueIn)),
      priority(CheckNumberNonNegative(priorityIn)),
      currentLevel(currentLevelIn) {}

void KPropertyLog::WriteFields(nlohmann::ordered_json& out) const {
  out["pName$"] = pName;
  out["pValue$"] = pValue;
  out["priority"] = priority;
  out["currentLevel"] = currentLevel;
}

}  // namespace kovrin
