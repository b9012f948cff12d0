/*
 * Builds the message for an ad seen and does its counting while it is built. The revenue
 * constructor hands over to the shorter one, so each ad is counted once whichever is used.
 * WriteFields only reads the result, so a log that is made but not sent has still moved the
 * player's counters.
 */
#include "sdk/analytics/k_ad_log.h"

#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"

namespace kovrin {

namespace {

// Keeps a missing text apart from an empty one: no value is written as null, "" stays "". The key
// is present either way.
nlohmann::ordered_json OrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

KAdLog::KAdLog(KAnalytics& analytics, AdType typeIn, std::string adWhereIn, int currentLevelIn,
               std::optional<double> adLtvIn)
    : BaseKovrinLog(analytics, "KAdLog"), type(typeIn), adWhere(std::move(adWhereIn)), currentLevel(currentLevelIn) {
  KPlayerAdInfo& ad = analytics.core().player().Ad();
  // Without a lifetime value the player's stored one is left alone and the field goes out as null.
  if (adLtvIn) {
    ad.SetAdLtv(adLtvIn);
    adLtv = adLtvIn;
  }
  typeCount = ad.IncrementAdCount(type);
  // adCount was filled by the base before this ad was counted: if it held 4, a rewarded ad makes
  // it 5, while other formats leave it at 4.
  if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

KAdLog::KAdLog(KAnalytics& analytics, AdType typeIn, std::string adWhereIn, std::string adPrecisionIn,
               std::string adCountryIn, double adRevIn, std::string adNetworkIn, std::string adMediationIn,
               int currentLevelIn, std::optional<double> adLtvIn)
    : KAdLog(analytics, typeIn, std::move(adWhereIn), currentLevelIn, adLtvIn) {
  adPrecision = std::move(adPrecisionIn);
  adCountry = std::move(adCountryIn);
  adNetwork = std::move(adNetworkIn);
  adMediation = std::move(adMediationIn);
  adRev = CheckNumberNonNegative(adRevIn);
}

void KAdLog::WriteFields(nlohmann::ordered_json& out) const {
  out["type$"] = int(type);
  out["adWhere$"] = adWhere;
  out["currentLevel"] = currentLevel;
  out["adPrecision"] = OrNull(adPrecision);
  out["adCountry"] = OrNull(adCountry);
  out["adNetwork"] = OrNull(adNetwork);
  out["adMediation"] = OrNull(adMediation);
  out["adRev"] = adRev;
  out["typeCount"] = typeCount;
  out["adLtv"] = adLtv ? nlohmann::ordered_json(*adLtv) : nlohmann::ordered_json(nullptr);
}

}  // namespace kovrin
