/*
 * Keeps the logging call out of the KEvent template, so k_event.h need not include the logger.
 */
#include "sdk/core/host/k_event.h"

#include <string>

#include "sdk/core/log/k_logger.h"

namespace kovrin {

void ReportHandlerFailure(const char* eventName, std::exception_ptr error) {
  CoreLogger().Warning(std::string("a handler of ") + eventName + " failed", error);
}

}  // namespace kovrin
