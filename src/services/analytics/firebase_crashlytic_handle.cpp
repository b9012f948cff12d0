/*
 * Turns on fatal reporting of uncaught exceptions when the dependency check succeeds; any other
 * status is logged and leaves the reporter untouched.
 */
#include "services/analytics/firebase_crashlytic_handle.h"

#include "engine/log.h"
#include "platform/crash/i_crash_reporter.h"

namespace rp {

void FirebaseCrashlyticHandle::InitSdkFirebase(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Log().error("Could not resolve all Firebase dependencies: {}", ToString(status));
    return;
  }
  CrashReporter::Of(engine()).SetReportUncaughtExceptionsAsFatal(true);
}

}  // namespace rp
