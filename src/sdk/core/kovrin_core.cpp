/*
 * Wires the SDK's parts together, drives them from the host's frames and takes them down. After
 * StartServices each OnUpdate pumps the thread service and then the scheduler, and a repeating
 * action saves the data pool if it changed. StartServices and Shutdown each do their work once;
 * later calls return at once.
 */
#include "sdk/core/kovrin_core.h"

#include <thread>

#include "sdk/core/actions/repeat_action.h"
#include "sdk/core/actions/unit_action.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/net/service_url.h"

namespace kovrin {

namespace {

// The checked address of one service, or "" (with an error line) when it is refused.
std::string CheckedUrl(const char* setting, const std::string& url) {
  std::string error;
  if (std::optional<std::string> checked = ServiceUrl::Check(url, error)) return *checked;
  CoreLogger().Error(std::string("the setting ") + setting + " is refused: " + error + "; that service stays off");
  return {};
}

}  // namespace

// The clock, transport, attribution and advertisingId pointers are dereferenced here, so none may
// be null. Members are built in the header's declaration order, whatever this list says: dataPool_
// must stay declared ahead of the repositories that take it.
KovrinCore::KovrinCore(const KovrinCoreParts& parts)
    : clock_(*parts.clock),
      transport_(*parts.transport),
      attribution_(*parts.attribution),
      eventServiceUrl_(CheckedUrl("eventServiceUrl", parts.settings.eventServiceUrl)),
      dataPool_(parts.persistentDataPath),
      device_(parts.device, dataPool_),
      configRepo_(dataPool_),
      player_(dataPool_, device_, configRepo_, clock_),
      scheduler_(clock_, parts.workers),
      config_(configRepo_, device_, player_, transport_, scheduler_, threads_, clock_,
              CheckedUrl("configGatewayUrl", parts.settings.configGatewayUrl)),
      main_(host_),
      advertisingIdStep_(dataPool_, player_.SelfDefine(), *parts.advertisingId),
      attributionStep_(attribution_, dataPool_, player_.SelfDefine()),
      configStep_(scheduler_, config_) {
  main_.AddStep(advertisingIdStep_);
  main_.AddStep(attributionStep_);
  main_.AddStep(configStep_);
  host_.AddTerminalService(dataPool_);
  host_.AddPioneerService(threads_);
}

KovrinCore::~KovrinCore() { Shutdown(); }

void KovrinCore::StartServices() {
  if (started_) return;
  started_ = true;
  threads_.RecordMainThread();
  host_.OnUpdate.Add([this] {
    threads_.Pump();
    scheduler_.Pump();
  });
  player_.Start();
  auto save = std::make_shared<UnitAction>(scheduler_, [this] { dataPool_.SaveIfChanged(); });
  std::make_shared<RepeatAction>(scheduler_, save, kPoolSavePeriod)->Schedule();
}

void KovrinCore::Shutdown(std::chrono::milliseconds grace) {
  if (shutDown_) return;
  shutDown_ = true;
  const auto end = std::chrono::steady_clock::now() + grace;
  // With the default grace of 0 the loop is skipped; with 100 ms it checks about every 5 ms and
  // leaves early once no action is running.
  while (scheduler_.Running() > 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  transport_.Close();
  scheduler_.Stop();
  // Saved after the workers have ended, so what they stored last is in the file.
  dataPool_.SaveData();
}

}  // namespace kovrin
