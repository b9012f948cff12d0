#pragma once
// KDeviceInfoRepo: the device and app facts every analytics message and the configuration
// request carry, filled once when the SDK starts. The device id is made on the first
// launch and stored ("KDeviceInfoRepo_Device_Id"): the first usable candidate of the
// platform's secure device setting, the stored advertising id, CreateUniqueString and the
// engine's device identifier, where usable means non-empty, not "unknown" and not the
// all-zero id. A stored id that is not a text is replaced the same way.
#include <string>

#include "sdk/core/repos/device_facts.h"

namespace kovrin {

class KDataPool;

class KDeviceInfoRepo {
 public:
  static constexpr const char* kDeviceIdKey = "KDeviceInfoRepo_Device_Id";
  static constexpr const char* kPlatform = "android";
  static constexpr const char* kSdkCoreVersion = "2.2.4";

  KDeviceInfoRepo(const DeviceFacts& facts, KDataPool& pool);

  const std::string& PackageName() const { return facts_.packageName; }
  const std::string& GameName() const { return facts_.gameName; }
  std::string Platform() const { return kPlatform; }
  const std::string& AppVersion() const { return facts_.appVersion; }
  std::string SdkCoreVersion() const { return kSdkCoreVersion; }
  const std::string& DeviceName() const { return facts_.deviceName; }
  const std::string& DeviceId() const { return deviceId_; }
  const std::string& DeviceOs() const { return facts_.deviceOs; }
  const std::string& DeviceModel() const { return facts_.deviceModel; }
  int ScreenWidth() const { return facts_.screenWidth; }
  int ScreenHeight() const { return facts_.screenHeight; }
  float ScreenDpi() const { return facts_.screenDpi; }
  const std::string& DeviceGpu() const { return facts_.deviceGpu; }
  const std::string& DeviceCpu() const { return facts_.deviceCpu; }
  const std::string& Language() const { return facts_.language; }

  // Lower-case hexadecimal SHA-1 of the UTF-8 text of model, device type, graphics
  // device and graphics API joined with nothing between them.
  static std::string CreateUniqueString(const DeviceFacts& facts);
  // A usable id candidate: non-empty, not "unknown" in any case, not all zeros.
  static bool IsKnownId(const std::string& id);

 private:
  DeviceFacts facts_;
  std::string deviceId_;
};

}  // namespace kovrin
