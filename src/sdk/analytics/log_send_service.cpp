/*
 * Holds wrapped messages until a flush gets them out, and carries them over a game stop. Wrappers
 * move between the waiting queue and parked_, whose JSON copy in the data pool serves the next
 * run. flushMutex_ is taken before mutex_, and mutex_ is not held during the network send, so a
 * game stop can save the queue while a batch is in flight.
 */
#include "sdk/analytics/log_send_service.h"

#include <algorithm>
#include <unordered_set>

#include "sdk/analytics/batch_wrapper.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/core/actions/repeat_action.h"
#include "sdk/core/actions/unit_action.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

LogSendService::LogSendService(KAnalytics& analytics) : analytics_(analytics) {
  KovrinCore& core = analytics.core();
  if (core.eventServiceUrl().empty())
    AnalyticLogger().Info("no event service is set: logs stay queued and are saved when the game stops");
  // The scheduler may run this late, so the guard keeps it from using a destroyed service.
  auto flush = std::make_shared<UnitAction>(core.scheduler(), analytics.Guarded([this] { FlushQueue(); }));
  std::make_shared<RepeatAction>(core.scheduler(), flush, kFlushPeriod)->Schedule();
  LoadRequests();
  onStop_ = core.host().OnGameStop.Subscribe([this] { SaveRequest(); });
  onContinue_ = core.host().OnGameContinue.Subscribe([this] { LoadRequests(); });
}

void LogSendService::Enqueue(std::shared_ptr<const DataWrapper> wrapper) {
  if (wrapper) waitingQueue_.Enqueue(std::move(wrapper));
}

void LogSendService::FlushQueue() {
  std::lock_guard<std::mutex> one(flushMutex_);
  // The batch is a copy and the queue stays full during the send, so after Retry nothing has to be
  // put back.
  const std::vector<std::shared_ptr<const DataWrapper>> batch = waitingQueue_.Snapshot();
  if (!batch.empty() && BatchWrapper(analytics_, batch).Send(analytics_) != SendOutcome::Retry) Forget(batch);
  ++flushes_;
}

void LogSendService::Forget(const std::vector<std::shared_ptr<const DataWrapper>>& sent) {
  // Compares addresses, not contents: two messages with equal text are still two.
  std::unordered_set<const DataWrapper*> gone;
  for (const auto& wrapper : sent) gone.insert(wrapper.get());
  std::lock_guard<std::mutex> guard(mutex_);
  waitingQueue_.RemoveWhere([&](const std::shared_ptr<const DataWrapper>& w) { return gone.count(w.get()) != 0; });
  const size_t before = parked_.size();
  // A stop during the send may have moved the batch here; the stored copy is then rewritten, or
  // the next run would send it again.
  std::erase_if(parked_, [&](const std::shared_ptr<const DataWrapper>& w) { return gone.count(w.get()) != 0; });
  if (parked_.size() != before) StoreParked();
}

void LogSendService::StoreParked() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& wrapper : parked_) list.push_back(nlohmann::json::parse(wrapper->Text()));
  analytics_.core().dataPool().Save(kRequestQueueKey, list);
}

void LogSendService::SaveRequest() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Appends, so a second stop without a continue between keeps what the first one parked.
  for (auto& wrapper : waitingQueue_.Clear()) parked_.push_back(std::move(wrapper));
  StoreParked();
}

void LogSendService::LoadRequests() {
  std::lock_guard<std::mutex> guard(mutex_);
  KDataPool& pool = analytics_.core().dataPool();
  if (!parked_.empty()) {
    // The same objects return, not copies parsed from the pool, so a batch still in flight can be
    // matched by address in Forget.
    waitingQueue_.EnqueueAll(std::move(parked_));
    parked_.clear();
  } else {
    // Nothing parked in memory: the list can only come from the pool, as after a restart.
    const nlohmann::json stored = pool.GetOrDefault<nlohmann::json>(kRequestQueueKey, nullptr);
    if (stored.is_array()) {
      std::vector<std::shared_ptr<const DataWrapper>> restored;
      for (const nlohmann::json& item : stored) {
        if (auto wrapper = DataWrapper::FromJson(item)) restored.push_back(std::move(wrapper));
        else AnalyticLogger().Warning("a saved log could not be read and was dropped");
      }
      waitingQueue_.EnqueueAll(std::move(restored));
    }
  }
  // Cleared once the wrappers are back in the queue, or a later load could bring them in twice.
  pool.ComputeIfPresent<nlohmann::json>(kRequestQueueKey,
                                        [](const nlohmann::json&) -> std::optional<nlohmann::json> { return std::nullopt; });
}

}  // namespace kovrin
