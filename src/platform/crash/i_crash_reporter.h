#pragma once
// ICrashReporter: the crash-report service: once told to, it reports a crash of the game
// (a fatal signal, an exception nobody caught) as fatal.
#include <memory>

#include "platform/platform_service.h"

namespace rp {

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void SetReportUncaughtExceptionsAsFatal(bool report) = 0;
};

// The engine's crash reporter: CrashReporter::Of(engine).
using CrashReporter = PlatformService<ICrashReporter>;
template <>
std::shared_ptr<ICrashReporter> PlatformService<ICrashReporter>::MakeDesktop(Engine& engine);

}  // namespace rp
