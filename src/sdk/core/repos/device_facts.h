#pragma once
// DeviceFacts: what the game tells the SDK about itself and the device it runs on, once,
// when the SDK is made. The SDK lower-cases what it reports.
#include <string>

namespace kovrin {

struct DeviceFacts {
  std::string packageName;      // the application identifier
  std::string gameName;         // the product name
  std::string appVersion;
  std::string deviceName;
  std::string deviceOs;         // operating system description
  std::string deviceModel;
  std::string deviceType;       // "Handheld", "Desktop", ...
  std::string deviceGpu;        // graphics device name
  std::string graphicsApi;      // graphics API name
  std::string deviceCpu;        // processor type
  std::string language;         // system language, English name ("English", "Vietnamese")
  std::string secureDeviceId;   // the platform's secure device setting; empty when there is none
  std::string deviceUniqueIdentifier;  // the engine's own device identifier
  int screenWidth = 0;
  int screenHeight = 0;
  float screenDpi = 0;
};

}  // namespace kovrin
