#pragma once
// KLogger: one of the SDK's two debug loggers. Each writes info, warning and error lines
// through the game's debug log, every text wrapped in the logger's own colour tag:
// "<color=#ecbd77> text </color>". CoreLogger() serves start-up, configuration, actions
// and files; AnalyticLogger() the analytics pipeline. Safe to use from any thread.
#include <exception>
#include <string>

namespace kovrin {

class KLogger {
 public:
  explicit KLogger(std::string colour) : colour_(std::move(colour)) {}

  void Info(const std::string& text) const;
  void Warning(const std::string& text) const;
  void Error(const std::string& text) const;
  // A warning describing an exception: nested exceptions are unwrapped to the innermost.
  void Warning(const std::string& what, std::exception_ptr error) const;
  // The text as this logger writes it.
  std::string Tagged(const std::string& text) const;

  // The innermost message of a (possibly nested) exception; "unknown error" when it is
  // not a std::exception.
  static std::string Describe(std::exception_ptr error);

 private:
  std::string colour_;
};

// The core logger (colour #ecbd77) and the analytics logger (colour #35adcf).
const KLogger& CoreLogger();
const KLogger& AnalyticLogger();

}  // namespace kovrin
