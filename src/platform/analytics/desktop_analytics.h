#pragma once
// DesktopAnalytics: the desktop's analytics service. Each event is one debug-log line and
// one JSON line appended to "analytics.jsonl" in the data folder:
//   {"time":"2026-05-01T09:30:12.250Z","name":"level_start","params":{"level":"000","current_gold":"100"},"userId":"..."}
// (parameters in the order given; "userId" once one is set). A line goes to the file in one
// write, so a crashed game leaves whole lines only; a tail cut short by a power cut is
// removed (and logged) before the next line is added. Without a data folder (tests) the
// events go to the log only.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/i_analytics_service.h"

namespace rp {

class DesktopAnalytics : public IAnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit DesktopAnalytics(std::string dataDir);
  DesktopAnalytics(const DesktopAnalytics&) = delete;
  DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;
  ~DesktopAnalytics() override;

  void SetAnalyticsCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  void SetUserId(const std::string& userId) override { userId_ = userId; }
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  // The events of an analytics file, in order; lines that do not parse are skipped.
  static std::vector<nlohmann::ordered_json> ReadEvents(const std::string& path);
  const std::string& path() const { return path_; }

 private:
  // Opens the file for appending (once), cutting off a half line left at its end.
  bool Open();
  void Append(const std::string& line);

  std::string path_;  // "" without a data folder
  int fd_ = -1;
  bool failed_ = false;  // the file could not be written: the log only, said once
  bool enabled_ = true;
  std::string userId_;
};

}  // namespace rp
