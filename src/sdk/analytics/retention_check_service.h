#pragma once
// RetentionCheckService: once a launch, when the SDK's services start, it finds the day
// number of this launch counted from the first one (local calendar days, never below 0)
// and, on the first launch and the first launch of every later calendar day, queues one
// retention log once start-up has completed. "LATEST_DATE" keeps the local date-time of
// the latest launch.
namespace kovrin {

class KAnalytics;

class RetentionCheckService {
 public:
  static constexpr const char* kLatestDateKey = "LATEST_DATE";

  explicit RetentionCheckService(KAnalytics& analytics) : analytics_(analytics) {}
  void Start();
  // Whole days from the first launch's date to today (0 when today is not later).
  int Retention() const;

 private:
  KAnalytics& analytics_;
};

}  // namespace kovrin
