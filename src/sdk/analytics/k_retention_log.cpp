/*
 * Holds a day number and a date, turned into text at construction, and writes both as given.
 */
#include "sdk/analytics/k_retention_log.h"

namespace kovrin {

KRetentionLog::KRetentionLog(KAnalytics& analytics, int dayIn, const KDate& localDateIn)
    : BaseKovrinLog(analytics, "KRetentionLog"), day(dayIn), localDate(localDateIn.ToString()) {}

void KRetentionLog::WriteFields(nlohmann::ordered_json& out) const {
  out["day"] = day;
  out["localDate"] = localDate;
}

}  // namespace kovrin
