/*
 * Plays the attribution service from a fixed install record and a small state file. The
 * constructor settles install_, Start loads the saved state and schedules Answer, and Answer makes
 * an id if there is none, compares install_ with the last report, saves, and calls back on a
 * difference. The id is kept apart from the records: install_ and reported_ carry no adid, which
 * is added only to the copies that are compared and handed out.
 */
#include "platform/attribution/desktop_attribution.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/tween.h"

namespace rp {

namespace {

using nlohmann::json;

// Ties a JSON key to the member it fills. RecordOf and JsonOf walk the same table, so a text field
// added there is both read and written; costAmount is a number and has its own branch in each.
struct TextField {
  const char* key;
  std::optional<std::string> AttributionRecord::*field;
};
constexpr TextField kTextFields[] = {
    {"trackerToken", &AttributionRecord::trackerToken}, {"trackerName", &AttributionRecord::trackerName},
    {"network", &AttributionRecord::network},           {"campaign", &AttributionRecord::campaign},
    {"adgroup", &AttributionRecord::adgroup},           {"creative", &AttributionRecord::creative},
    {"clickLabel", &AttributionRecord::clickLabel},     {"costType", &AttributionRecord::costType},
    {"costCurrency", &AttributionRecord::costCurrency},
};

// The record of a JSON object; fields of the wrong type are logged and left unknown.
AttributionRecord RecordOf(const json& object, const std::string& where) {
  AttributionRecord record;
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const TextField& f : kTextFields) {
      if (key != f.key) continue;
      known = true;
      if (value.is_string()) record.*f.field = value.get<std::string>();
      else Log().error("{}: /{}: expected text, found {}", where, key, value.type_name());
    }
    if (key == "costAmount") {
      known = true;
      if (value.is_number()) record.costAmount = value.get<double>();
      else Log().error("{}: /costAmount: expected a number, found {}", where, value.type_name());
    }
    // An "adid" inside a record is passed over without a warning and left unset, as the id is
    // stored beside the record.
    if (!known && key != "adid") Log().warn("{}: /{}: unknown attribution field, ignored", where, key);
  }
  return record;
}

// Unknown fields are left out rather than written as null, which RecordOf would log as a wrong
// type on the next launch.
json JsonOf(const AttributionRecord& record) {
  json out = json::object();
  for (const TextField& f : kTextFields)
    if (record.*f.field) out[f.key] = *(record.*f.field);
  if (record.costAmount) out["costAmount"] = *record.costAmount;
  return out;
}

AttributionRecord Organic() {
  AttributionRecord organic;
  organic.trackerToken = "organic";
  organic.trackerName = "Organic";
  organic.network = "Organic";
  return organic;
}

std::string NewAdid() {
  std::random_device device;
  // Two draws fill the upper and lower halves of the 64-bit seed.
  std::mt19937_64 bits((uint64_t(device()) << 32) ^ device());
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += kHex[bits() % 16];
  return id;
}

}  // namespace

template <>
std::shared_ptr<IAttributionService> PlatformService<IAttributionService>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopAttribution>(engine, engine.settings().GetObjectJson(DesktopAttribution::kSetting));
}

DesktopAttribution::DesktopAttribution(Engine& engine, const std::string& installJson)
    : engine_(engine),
      path_(engine.config().dataDir.empty() ? std::string()
                                            : (std::filesystem::path(engine.config().dataDir) / kFileName).string()),
      install_(Organic()) {
  // The settings object replaces the organic record as a whole. If it holds only "network", the
  // tracker name is unknown, not "Organic".
  if (!installJson.empty()) install_ = RecordOf(json::parse(installJson, nullptr, false), "settings: attribution");
}

void DesktopAttribution::LoadState() {
  if (path_.empty() || !std::filesystem::exists(path_)) return;
  std::ifstream in(path_);
  std::stringstream text;
  text << in.rdbuf();
  const json state = json::parse(text.str(), nullptr, false);
  if (!state.is_object()) {
    Log().error("attribution: {} is not a JSON object; the service starts afresh", path_);
    return;
  }
  // Each part is taken only when it has the right type, so the null that SaveState writes for a
  // missing one leaves its member unset.
  if (auto adid = state.find("adid"); adid != state.end() && adid->is_string()) adid_ = adid->get<std::string>();
  if (auto last = state.find("attribution"); last != state.end() && last->is_object())
    reported_ = RecordOf(*last, path_ + ": attribution");
}

void DesktopAttribution::SaveState() const {
  if (path_.empty()) return;
  json state = {{"adid", adid_ ? json(*adid_) : json()}, {"attribution", reported_ ? JsonOf(*reported_) : json()}};
  std::string error;
  if (!WriteFileAtomically(path_, state.dump(2) + "\n", error)) Log().error("attribution: {}", error);
}

void DesktopAttribution::Start(AttributionConfig config) {
  // A second start changes nothing: the first config and its callback stay in force.
  if (started_) {
    Log().warn("attribution: the service is started already");
    return;
  }
  started_ = true;
  config_ = std::move(config);
  LoadState();
  // The lambda holds a bare this, so the call is tied to life_, which ends with the service.
  engine_.tweens().DelayedCall(kAnswerSeconds, [this] { Answer(); }, &life_).SetUnscaled();
}

void DesktopAttribution::Answer() {
  const bool newDevice = !adid_;
  if (newDevice) adid_ = NewAdid();
  AttributionRecord now = install_;
  now.adid = adid_;
  // Both sides get the same id, so a new id alone never counts as a changed attribution.
  AttributionRecord last = reported_.value_or(AttributionRecord{});
  last.adid = adid_;
  const bool changed = !reported_ || last != now;
  // A known device with an unchanged record stops here, with no save and no callback. If the file
  // says network "Organic" and the settings now name another, changed is true and both follow. A
  // new id with an unchanged record is saved without a callback.
  if (!newDevice && !changed) return;
  // The state is updated and saved before the callback, so a crash inside the callback does not
  // bring the same report again once the save has succeeded.
  reported_ = install_;
  SaveState();
  if (changed && config_.onAttributionChanged) config_.onAttributionChanged(now);
}

void DesktopAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  std::string extra;
  for (const auto& [key, value] : revenue.callbackParameters) extra += " " + key + "=" + value;
  Log().info("attribution: ad revenue {} {} from {} ({}, unit \"{}\", placement \"{}\"){}", revenue.revenue,
             revenue.currency, revenue.source, revenue.network, revenue.adUnit, revenue.placement, extra);
}

}  // namespace rp
