/*
 * Carries one gain or expense of a resource and writes it as JSON fields.
 */
#include "sdk/analytics/k_resource_log.h"

namespace kovrin {

// The direction lies in flowType alone, as the amount is never negative: spending 50 is given as
// 50, not -50.
KResourceLog::KResourceLog(KAnalytics& analytics, FlowType flowTypeIn, std::string itemTypeIn, std::string currencyIn,
                           std::string itemIdIn, int64_t amountIn, int currentLevelIn)
    : BaseKovrinLog(analytics, "KResourceLog"),
      flowType(flowTypeIn),
      itemType(std::move(itemTypeIn)),
      currency(std::move(currencyIn)),
      itemId(std::move(itemIdIn)),
      amount(CheckNumberNonNegative(amountIn)),
      currentLevel(currentLevelIn) {}

void KResourceLog::WriteFields(nlohmann::ordered_json& out) const {
  // Sent as the enum's number, so renumbering FlowType changes the data.
  out["flowType$"] = int(flowType);
  out["itemType$"] = itemType;
  out["currency$"] = currency;
  out["itemId"] = itemId;
  out["amount"] = amount;
  out["currentLevel"] = currentLevel;
}

}  // namespace kovrin
