#pragma once
// DesktopCrashReporter: the desktop's crash reports. Once switched on, a fatal signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or an exception nobody caught appends a short
// report to "crash_report.txt" in the data folder, then the game dies as it would have:
//   fatal signal 11 (SIGSEGV) in rouge-parlor 0.1.0, process 4242
//   uncaught exception in rouge-parlor 0.1.0, process 4242: std::bad_alloc
// The signal handler only uses async-signal-safe calls (open, write, close, and a report
// path prepared beforehand). The handlers are the process's: one reporter holds them at a
// time, the last one switched on; switching off gives them back.
#include <string>

#include "platform/crash/i_crash_reporter.h"

namespace rp {

class DesktopCrashReporter : public ICrashReporter {
 public:
  static constexpr const char* kFileName = "crash_report.txt";

  // `dataDir` "": nowhere to write, so no reports; `app` names the game in them.
  DesktopCrashReporter(std::string dataDir, std::string app);
  DesktopCrashReporter(const DesktopCrashReporter&) = delete;
  DesktopCrashReporter& operator=(const DesktopCrashReporter&) = delete;
  ~DesktopCrashReporter() override;

  void SetReportUncaughtExceptionsAsFatal(bool report) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string app_;
  bool installed_ = false;
};

}  // namespace rp
