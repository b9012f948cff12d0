/*
 * Turns a fatal signal or an uncaught exception into one line appended to a file, then lets the
 * process die through the handlers that were there before. Switching a reporter on fills the
 * global path and app buffers, saves the previous handlers, installs its own and arms them last. A
 * handler disarms first, builds its text in a Line on the stack and writes it with plain system
 * calls. An uncaught exception usually ends in abort and so raises SIGABRT too, but by then the
 * reporter is disarmed and adds no second report.
 */
#include "platform/crash/desktop_crash_reporter.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/log.h"

namespace rp {

namespace {

// Prepared before any crash, read by the handlers (which may not allocate).
char gReportPath[4096];
char gApp[256];
bool gArmed = false;
std::terminate_handler gPreviousTerminate = nullptr;

#ifndef __EMSCRIPTEN__
// The browser has no signals to catch; there only uncaught exceptions are reported.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Runs parallel to kSignals: slot i keeps the former handler of kSignals[i].
struct sigaction gPrevious[std::size(kSignals)];

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
  }
  return "signal";
}
#endif

// Async-signal-safe pieces of a report line.
struct Line {
  // Fixed storage, so a handler needs no heap; text beyond 1023 characters is dropped.
  char text[1024];
  size_t size = 0;
  void Add(const char* s) {
    while (*s && size + 1 < sizeof text) text[size++] = *s++;
  }
  void Add(long n) {
    char digits[24];
    size_t count = 0;
    const bool negative = n < 0;
    // Negated as unsigned, because the most negative long has no positive counterpart. Digits come
    // out last first: 139 is stored as 9, 3, 1 and then copied backwards.
    unsigned long u = negative ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
      digits[count++] = char('0' + u % 10);
      u /= 10;
    } while (u && count < sizeof digits);
    if (negative) Add("-");
    while (count && size + 1 < sizeof text) text[size++] = digits[--count];
  }
};

void WriteReport(const Line& line) {
  const int fd = ::open(gReportPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  size_t done = 0;
  // write may take only part of the bytes, so each pass goes on from where the last one stopped.
  while (done < line.size) {
    const ssize_t n = ::write(fd, line.text + done, line.size - done);
    if (n <= 0) break;
    done += size_t(n);
  }
  ::close(fd);
}

#ifndef __EMSCRIPTEN__
// The signal stays blocked while its own handler runs, so the raise at the end is held until this
// returns and then meets the restored handler.
void OnFatalSignal(int signal) {
  if (gArmed) {
    gArmed = false;  // one report, even if reporting crashes too
    Line line;
    line.Add("fatal signal ");
    line.Add(long(signal));
    line.Add(" (");
    line.Add(SignalName(signal));
    line.Add(") in ");
    line.Add(gApp);
    line.Add(", process ");
    line.Add(long(::getpid()));
    line.Add("\n");
    WriteReport(line);
  }
  // Hands the signal on to whoever had it before (the default: the process dies of it),
  // the way it would have gone without a reporter.
  for (size_t i = 0; i < std::size(kSignals); ++i)
    if (kSignals[i] == signal) sigaction(signal, &gPrevious[i], nullptr);
  ::raise(signal);
}
#endif

void OnTerminate() {
  if (gArmed) {
    gArmed = false;
    Line line;
    line.Add("uncaught exception in ");
    line.Add(gApp);
    line.Add(", process ");
    line.Add(long(::getpid()));
    // Rethrowing gives access to the exception's type and message. The pointer is null when
    // terminate was called with no exception being handled, and the line then names no cause.
    if (std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        line.Add(": ");
        line.Add(e.what());
      } catch (...) {
        line.Add(": not a standard exception");
      }
    }
    line.Add("\n");
    WriteReport(line);
  }
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

void Copy(char* out, size_t size, const std::string& text) {
  // strncpy adds no terminator when the text fills the space, hence the last byte set by hand. An
  // app name over 255 characters is cut.
  std::strncpy(out, text.c_str(), size - 1);
  out[size - 1] = '\0';
}

DesktopCrashReporter* gHolder = nullptr;

}  // namespace

template <>
std::shared_ptr<ICrashReporter> PlatformService<ICrashReporter>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopCrashReporter>(engine.config().dataDir, "rouge-parlor " + engine.config().appVersion);
}

DesktopCrashReporter::DesktopCrashReporter(std::string dataDir, std::string app)
    : path_(dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / kFileName).string()),
      app_(std::move(app)) {}

DesktopCrashReporter::~DesktopCrashReporter() { SetReportUncaughtExceptionsAsFatal(false); }

void DesktopCrashReporter::SetReportUncaughtExceptionsAsFatal(bool report) {
  if (report == installed_) return;
  if (report) {
    if (path_.empty()) {
      Log().info("crash reports: no data folder, so no reports");
      return;
    }
    if (path_.size() >= sizeof gReportPath) {
      Log().error("crash reports: the data folder's path is too long for reports");
      return;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    // The former holder must give the handlers back first. Otherwise OnFatalSignal would be saved
    // as its own predecessor, and a crash would raise the same signal again and again.
    if (gHolder && gHolder != this) gHolder->SetReportUncaughtExceptionsAsFatal(false);
    Copy(gReportPath, sizeof gReportPath, path_);
    Copy(gApp, sizeof gApp, app_);
#ifndef __EMSCRIPTEN__
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &gPrevious[i]);
#endif
    gPreviousTerminate = std::set_terminate(OnTerminate);
    gArmed = true;
    gHolder = this;
    installed_ = true;
    return;
  }
  gArmed = false;
#ifndef __EMSCRIPTEN__
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
#endif
  std::set_terminate(gPreviousTerminate);
  gPreviousTerminate = nullptr;
  if (gHolder == this) gHolder = nullptr;
  installed_ = false;
}

}  // namespace rp
