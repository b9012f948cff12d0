/*
 * Brings attribution data from two sources, the text saved by an earlier launch and live reports
 * from the service, through one path: both become the same JSON text and go through Apply, which
 * updates data_ and then publishes the player properties. Start must set the pool and property
 * pointers before either source is used. mutex_ guards data_ and adjustConversionData_ and is
 * released before each call to Apply, which locks it itself.
 */
#include "sdk/attribution/kovrin_apps_flyer_and_adjust.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/resources.h"
#include "sdk/attribution/kovrin_adjust_settings.h"
#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/repos/k_self_define_properties.h"

namespace kovrin {

namespace {

using nlohmann::json;
using Field = std::optional<std::string> AttributionData::*;

struct Key {
  const char* name;  // in the stored text
  Field field;
};
// Maps stored keys to fields. These names must match the ones ConversionText writes, or a reported
// value would be saved but not reach its field.
constexpr Key kKeys[] = {
    {"trackerToken", &AttributionData::adjustTrackerToken}, {"network", &AttributionData::adjustNetwork},
    {"campaign", &AttributionData::adjustCampaign},         {"adgroup", &AttributionData::adjustAdGroup},
    {"creative", &AttributionData::adjustCreative},         {"costType", &AttributionData::adjustCostType},
    {"costAmount", &AttributionData::adjustCostAmount},     {"costCurrency", &AttributionData::adjustCostCurrency},
};

struct Property {
  const char* name;
  Field field;
};
// Has one entry more than kKeys: adjustID comes from the service's Adid, not from the stored text.
constexpr Property kProperties[] = {
    {"adjustID", &AttributionData::adjustID},
    {"adjustTrackerToken", &AttributionData::adjustTrackerToken},
    {"adjustNetwork", &AttributionData::adjustNetwork},
    {"adjustCampaign", &AttributionData::adjustCampaign},
    {"adjustAdGroup", &AttributionData::adjustAdGroup},
    {"adjustCreative", &AttributionData::adjustCreative},
    {"adjustCostType", &AttributionData::adjustCostType},
    {"adjustCostAmount", &AttributionData::adjustCostAmount},
    {"adjustCostCurrency", &AttributionData::adjustCostCurrency},
};

json TextOrNull(const std::optional<std::string>& text) { return text ? json(*text) : json(); }

}  // namespace

void KovrinAppsFlyerAndAdjust::Start(KDataPool& pool, KSelfDefineProperties& selfDefine) {
  pool_ = &pool;
  selfDefine_ = &selfDefine;
  const std::string stored = pool.GetOrSet<std::string>(kKeyAdjustConversionData, "");
  {
    std::lock_guard<std::mutex> guard(mutex_);
    adjustConversionData_ = stored;
  }
  // Apply accepts an empty text, so only text that is not a JSON object is cleared here.
  if (!Apply(stored)) {
    CoreLogger().Error("the stored attribution is not a JSON object and is cleared: " + stored);
    pool.Save<std::string>(kKeyAdjustConversionData, "");
    std::lock_guard<std::mutex> guard(mutex_);
    adjustConversionData_ = "";
  }

  std::shared_ptr<KovrinAdjustSettings> settings = engine_.resources().Load<KovrinAdjustSettings>(KovrinAdjustSettings::kPath);
  if (!settings) {
    CoreLogger().Error(std::string("no attribution settings (") + KovrinAdjustSettings::kPath +
                       "): the attribution service is not started");
    return;
  }
  rp::AttributionConfig config;
  config.appToken = settings->appToken;
  config.environment = "production";
  config.suppressLog = true;
  config.sendInBackground = true;
  config.onAttributionChanged = [this](const rp::AttributionRecord& record) { OnAttributionChanged(record); };
  // Called with mutex_ free, so a report that arrives during this call can take the lock in
  // OnAttributionChanged.
  service_.Start(std::move(config));
  std::lock_guard<std::mutex> guard(mutex_);
  data_.adjustID = service_.Adid();
}

std::string KovrinAppsFlyerAndAdjust::ConversionText(const rp::AttributionRecord& record) {
  json text = json::object();
  text["trackerToken"] = TextOrNull(record.trackerToken);
  text["network"] = TextOrNull(record.network);
  text["campaign"] = TextOrNull(record.campaign);
  text["adgroup"] = TextOrNull(record.adgroup);
  text["creative"] = TextOrNull(record.creative);
  text["costType"] = TextOrNull(record.costType);
  // A numeric cost is stored as a JSON number, not as text; Apply later dumps it to text, so 0.25
  // becomes "0.25".
  text["costAmount"] = record.costAmount ? json(*record.costAmount) : json();
  text["costCurrency"] = TextOrNull(record.costCurrency);
  return text.dump();
}

void KovrinAppsFlyerAndAdjust::OnAttributionChanged(const rp::AttributionRecord& record) {
  const std::string text = ConversionText(record);
  {
    std::lock_guard<std::mutex> guard(mutex_);
    adjustConversionData_ = text;
  }
  // The pointer is null until Start has run; a report before that still updates the fields but is
  // not saved.
  if (pool_) pool_->Save<std::string>(kKeyAdjustConversionData, text);
  CoreLogger().Info("------conversionData : " + text);
  Apply(text);
}

bool KovrinAppsFlyerAndAdjust::Apply(const std::string& text) {
  if (text.empty()) return true;
  // With exceptions turned off, bad input gives a discarded value, which the object check rejects
  // together with arrays and plain values.
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) return false;
  AttributionData now;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (const Key& key : kKeys) {
      auto it = object.find(key.name);
      // A missing key keeps the field's earlier value, whereas an explicit null clears it.
      if (it == object.end()) continue;
      if (it->is_null()) data_.*key.field = std::nullopt;
      else data_.*key.field = it->is_string() ? it->get<std::string>() : it->dump();
    }
    // Copying under the lock gives the properties one consistent set of values and lets
    // AddProperty run without holding mutex_.
    now = data_;
  }
  if (selfDefine_)
    for (const Property& p : kProperties) selfDefine_->AddProperty(p.name, TextOrNull(now.*p.field));
  return true;
}

AttributionData KovrinAppsFlyerAndAdjust::Current() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return data_;
}

}  // namespace kovrin
