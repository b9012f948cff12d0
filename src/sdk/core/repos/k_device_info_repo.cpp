/*
 * Takes the game's device facts, lower-cases most of them for reporting and settles the device id.
 * The id is worked out inside one Compute on the data pool, which keeps a usable stored id and
 * otherwise picks the first usable candidate.
 */
#include "sdk/core/repos/k_device_info_repo.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/startup/kovrin_advertising_id.h"
#include "sdk/core/repos/sha1.h"

namespace kovrin {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

bool KDeviceInfoRepo::IsKnownId(const std::string& id) {
  if (id.empty() || Lower(id) == "unknown") return false;
  // One character other than "0" and "-" is enough, so "00000000-0000-0000-0000-000000000000"
  // fails while "0-a" passes.
  return std::any_of(id.begin(), id.end(), [](char c) { return c != '0' && c != '-'; });
}

std::string KDeviceInfoRepo::CreateUniqueString(const DeviceFacts& facts) {
  return Sha1Hex(facts.deviceModel + facts.deviceType + facts.deviceGpu + facts.graphicsApi);
}

KDeviceInfoRepo::KDeviceInfoRepo(const DeviceFacts& facts, KDataPool& pool) : facts_(facts) {
  // Device type, graphics API and language keep their case.
  facts_.packageName = Lower(facts_.packageName);
  facts_.gameName = Lower(facts_.gameName);
  facts_.appVersion = Lower(facts_.appVersion);
  facts_.deviceName = Lower(facts_.deviceName);
  facts_.deviceOs = Lower(facts_.deviceOs);
  facts_.deviceModel = Lower(facts_.deviceModel);
  facts_.deviceGpu = Lower(facts_.deviceGpu);
  facts_.deviceCpu = Lower(facts_.deviceCpu);
  deviceId_ = *pool.Compute<std::string>(kDeviceIdKey, [&](bool has, const std::string& stored) {
    // A usable stored id wins over the candidates, so the id stays the same when the device facts
    // change later.
    if (has && IsKnownId(stored)) return stored;
    for (const std::string& candidate :
         {facts.secureDeviceId, pool.GetOrDefault<std::string>(KovrinAdvertisingId::kKey, ""), CreateUniqueString(facts),
          facts.deviceUniqueIdentifier}) {
      if (IsKnownId(candidate)) return candidate;
    }
    return CreateUniqueString(facts);
  });
}

}  // namespace kovrin
