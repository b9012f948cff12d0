/*
 * Formats the SDK's log lines and hands them to the game's log. Each level passes its text through
 * Tagged first; the exception overload of Warning turns the exception into text with Describe and
 * then goes through the plain Warning. Both shared loggers are built on first use.
 */
#include "sdk/core/log/k_logger.h"

#include <stdexcept>

#include "engine/log.h"

namespace kovrin {

std::string KLogger::Tagged(const std::string& text) const { return "<color=" + colour_ + "> " + text + " </color>"; }

void KLogger::Info(const std::string& text) const { rp::Log().info("{}", Tagged(text)); }

void KLogger::Warning(const std::string& text) const { rp::Log().warn("{}", Tagged(text)); }

void KLogger::Error(const std::string& text) const { rp::Log().error("{}", Tagged(text)); }

void KLogger::Warning(const std::string& what, std::exception_ptr error) const {
  Warning(what + ": " + Describe(error));
}

std::string KLogger::Describe(std::exception_ptr error) {
  if (!error) return "no error";
  try {
    // An exception_ptr can only be inspected by rethrowing it. The nested handler must come first:
    // what std::throw_with_nested throws can also be a std::exception, and the later handler would
    // then return the outer message.
    std::rethrow_exception(error);
  } catch (const std::nested_exception& nested) {
    if (nested.nested_ptr()) return Describe(nested.nested_ptr());
    try {
      // With no inner exception this one is the innermost, so it is rethrown to reach its own
      // message.
      throw;
    } catch (const std::exception& e) {
      return e.what();
    } catch (...) {
      return "unknown error";
    }
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

const KLogger& CoreLogger() {
  static const KLogger logger("#ecbd77");
  return logger;
}

const KLogger& AnalyticLogger() {
  static const KLogger logger("#35adcf");
  return logger;
}

}  // namespace kovrin
