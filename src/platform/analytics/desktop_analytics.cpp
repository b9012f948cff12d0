/*
 * Turns each event into a log line and, where there is a data folder, into one JSON line added to
 * a file. LogEvent builds both forms and passes the JSON to Append, which has Open open the file
 * on the first write and keeps the descriptor until the destructor closes it. The first failure to
 * open or write sets failed_, and from then on LogEvent stops after the log line.
 */
#include "platform/analytics/desktop_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <spdlog/fmt/fmt.h>

#include "engine/atomic_file.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace rp {

namespace {

using nlohmann::ordered_json;

// "2026-05-01T09:30:12.250Z"
std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder is the part within the current second: 12250 ms since the epoch would give 250.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // tm counts years from 1900 and months from 0, so 126 and 4 come out as 2026 and 05.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis));
}

ordered_json ValueOf(const AnalyticsParameter& p) {
  return std::visit([](const auto& v) { return ordered_json(v); }, p.value);
}

// Text is returned bare, since dump() would quote and escape it; other types print in their JSON
// form.
std::string TextOf(const AnalyticsParameter& p) {
  if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
  return ValueOf(p).dump();
}

}  // namespace

template <>
std::shared_ptr<IAnalyticsService> PlatformService<IAnalyticsService>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopAnalytics>(engine.config().dataDir);
}

DesktopAnalytics::DesktopAnalytics(std::string dataDir)
    : path_(dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / kFileName).string()) {}

DesktopAnalytics::~DesktopAnalytics() {
  if (fd_ >= 0) ::close(fd_);
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Log().debug("analytics: user property {} = \"{}\"", name, value);
}

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!enabled_) return;
  std::string shown = "analytics event \"" + name + "\"";
  ordered_json params = ordered_json::object();
  for (const AnalyticsParameter& p : parameters) {
    shown += " " + p.name + "=" + TextOf(p);
    // A name given twice keeps its first place here but takes the last value, while the log line
    // shows both.
    params[p.name] = ValueOf(p);
  }
  Log().info("{}", shown);
  if (path_.empty() || failed_) return;
  ordered_json line = {{"time", UtcNow()}, {"name", name}, {"params", std::move(params)}};
  if (!userId_.empty()) line["userId"] = userId_;
  Append(line.dump() + "\n");
}

bool DesktopAnalytics::Open() {
  if (fd_ >= 0) return true;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  // Reading is needed as well as appending, because the check of the tail below uses pread on the
  // same descriptor.
  fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) return false;
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || info.st_size == 0) return true;
  // A line is written whole or not at all, unless the machine itself stopped mid-write:
  // then the file ends inside a line, and what follows the last newline is cut off.
  const off_t size = info.st_size;
  // keep is a length, so the last byte kept is at keep - 1. In a file of 10 bytes with its last
  // newline at offset 6, keep steps down from 10 to 7 and 3 bytes go. With no newline at all it
  // reaches 0 and the file is emptied.
  off_t keep = size;
  char c = 0;
  while (keep > 0 && ::pread(fd_, &c, 1, keep - 1) == 1 && c != '\n') --keep;
  if (keep < size) {
    if (::ftruncate(fd_, keep) != 0) return false;
    Log().warn("analytics: {} ended in a line cut short; its {} byte(s) were removed", path_, size - keep);
  }
  return true;
}

void DesktopAnalytics::Append(const std::string& line) {
  bool ok = Open();
  size_t done = 0;
  while (ok && done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    // A signal that interrupts the call before any byte is written is no failure, so the same
    // bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    // A write may take fewer bytes than asked; the next round goes on from done.
    if (ok) done += size_t(n);
  }
  if (!ok) {
    failed_ = true;
    Log().error("analytics: cannot write {}: {}; events go to the log only", path_, std::strerror(errno));
    return;
  }
  NotifyFileWritten(path_);
}

std::vector<ordered_json> DesktopAnalytics::ReadEvents(const std::string& path) {
  std::vector<ordered_json> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // The false makes parse return a discarded value instead of throwing, so one bad line does not
    // lose the rest. A file that cannot be opened gives an empty list.
    ordered_json event = ordered_json::parse(line, nullptr, false);
    if (!event.is_discarded() && event.is_object()) events.push_back(std::move(event));
  }
  return events;
}

}  // namespace rp
