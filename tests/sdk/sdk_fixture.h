#pragma once
// A whole SDK core for one test: a fake clock, a data folder of its own (or none), the
// real libcurl transport, and device facts of a made-up phone. Frame() plays one game
// frame through the host.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sdk/core/kovrin_core.h"
#include "sdk/fake_clock.h"
#include "sdk/http_curl/curl_http_transport.h"
#include "sdk/temp_folder.h"

namespace kovrin::test {

inline DeviceFacts PhoneFacts() {
  DeviceFacts facts;
  facts.packageName = "com.rougeparlor.game";
  facts.gameName = "Rouge Parlor";
  facts.appVersion = "1.4.0";
  facts.deviceName = "Test Phone";
  facts.deviceOs = "Linux 6.1";
  facts.deviceModel = "TP-1";
  facts.deviceType = "Handheld";
  facts.deviceGpu = "Mesa";
  facts.graphicsApi = "OpenGL";
  facts.deviceCpu = "x86_64";
  facts.language = "English";
  facts.deviceUniqueIdentifier = "engine-device-1";
  facts.screenWidth = 1080;
  facts.screenHeight = 1920;
  facts.screenDpi = 440;
  return facts;
}

class ScriptedAdvertisingId : public IAdvertisingIdService {
 public:
  std::function<std::string()> fetch = [] { return std::string("00000000-0000-0000-0000-000000000000"); };
  std::string FetchAdvertisingId() override { return fetch(); }
};

class ScriptedAttribution : public IKAttribution {
 public:
  std::function<void()> start = [] {};
  AttributionData data;
  void Start(KDataPool&, KSelfDefineProperties&) override { start(); }
  AttributionData Current() const override { return data; }
};

struct SdkOptions {
  // The transport of each launch; the real libcurl one unless a test needs another.
  std::function<std::unique_ptr<IHttpTransport>()> makeTransport;
  std::string eventServiceUrl;
  std::string configGatewayUrl;
  bool onDisk = true;
  std::string appVersion = "1.4.0";

  SdkOptions& Transport(std::function<std::unique_ptr<IHttpTransport>()> make) {
    makeTransport = std::move(make);
    return *this;
  }
  SdkOptions& Events(std::string url) {
    eventServiceUrl = std::move(url);
    return *this;
  }
  SdkOptions& Gateway(std::string url) {
    configGatewayUrl = std::move(url);
    return *this;
  }
  SdkOptions& InMemory() {
    onDisk = false;
    return *this;
  }
  SdkOptions& Version(std::string version) {
    appVersion = std::move(version);
    return *this;
  }
};

class SdkFixture {
 public:
  explicit SdkFixture(SdkOptions options = {}, TempFolder* folder = nullptr)
      : ownFolder_(folder ? nullptr : std::make_unique<TempFolder>("sdk")), folder_(folder ? folder : ownFolder_.get()) {
    Make(options);
  }
  ~SdkFixture() {
    core.reset();
    transport.reset();
  }
  SdkFixture(const SdkFixture&) = delete;
  SdkFixture& operator=(const SdkFixture&) = delete;

  // Ends this SDK (as the process would) and makes a new one over the same data folder.
  void Relaunch(SdkOptions options = {}) {
    core.reset();
    transport.reset();
    Make(options);
  }
  void Frame() { core->host().Update(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Plays frames (a millisecond of real time apart) until `done` holds; false after `limit`.
  bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::string folder() const { return folder_->str(); }

  FakeClock clock;
  std::unique_ptr<IHttpTransport> transport;  // a new one per launch (shutting down closes it)
  ScriptedAdvertisingId advertisingId;
  ScriptedAttribution attribution;
  std::unique_ptr<KovrinCore> core;

 private:
  void Make(const SdkOptions& options) {
    KovrinCoreParts parts;
    parts.clock = &clock;
    parts.persistentDataPath = options.onDisk ? folder_->str() : "";
    parts.settings = {options.eventServiceUrl, options.configGatewayUrl};
    transport = options.makeTransport ? options.makeTransport() : std::make_unique<CurlHttpTransport>();
    parts.transport = transport.get();
    parts.device = PhoneFacts();
    parts.device.appVersion = options.appVersion;
    parts.advertisingId = &advertisingId;
    parts.attribution = &attribution;
    parts.workers = 3;
    core = std::make_unique<KovrinCore>(parts);
  }

  std::unique_ptr<TempFolder> ownFolder_;
  TempFolder* folder_;
};

}  // namespace kovrin::test
