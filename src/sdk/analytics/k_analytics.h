#pragma once
// KAnalytics: the SDK's analytics over its core: the switches from the remote
// configuration, the send service (made with the services, or by the first message sent
// before them, once, whichever thread gets there first), the game-stop sender, the play-time and retention services and the
// action-log chain. Messages are made with a KAnalytics and sent through it. The game
// calls StartServices once its first scene is up (after KovrinCore::StartServices) and
// Shutdown before the core shuts down.
#include <chrono>
#include <functional>
#include <memory>
#include <shared_mutex>

#include "sdk/analytics/action_log_chain.h"
#include "sdk/analytics/analytic_configs.h"
#include "sdk/analytics/game_stop_sender.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/analytics/play_time_check_service.h"
#include "sdk/analytics/retention_check_service.h"
#include "sdk/core/containers/k_singleton.h"

namespace kovrin {

class KovrinCore;

class KAnalytics {
 public:
  explicit KAnalytics(KovrinCore& core);
  KAnalytics(const KAnalytics&) = delete;
  KAnalytics& operator=(const KAnalytics&) = delete;
  ~KAnalytics();

  void StartServices();
  // Lets the game-stop sends in hand finish for up to `grace`.
  void Shutdown(std::chrono::milliseconds grace);

  KovrinCore& core() { return core_; }
  AnalyticConfigs& configs() { return configs_; }
  LogSendService& SendService() { return sendService_.Instance(); }
  LogSendService* SendServiceIfMade() { return sendService_.IfMade(); }
  GameStopSender& stopSender() { return stopSender_; }
  PlayTimeCheckService& playTime() { return playTime_; }
  RetentionCheckService& retention() { return retention_; }
  ActionLogChain& actionChain() { return actionChain_; }
  // `work` for an action worker: it runs only while these analytics live, and destroying
  // them waits for such work under way (so shut the core down first: no send then hangs).
  std::function<void()> Guarded(std::function<void()> work);

 private:
  struct Gate {
    std::shared_mutex mutex;
    bool alive = true;
  };
  KovrinCore& core_;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  AnalyticConfigs configs_;
  GameStopSender stopSender_;
  PlayTimeCheckService playTime_;
  RetentionCheckService retention_;
  ActionLogChain actionChain_;
  KSingleton<LogSendService> sendService_;
  bool started_ = false;
  bool shutDown_ = false;
};

}  // namespace kovrin
