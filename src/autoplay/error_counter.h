#pragma once
// ErrorCounter: counts the error lines of the game's log while it is alive (a sink on the
// shared logger), so a run can say how many errors it met. Create it before the engine so
// that start-up errors count too; it removes its sink when destroyed.
#include <memory>
#include <string>

namespace rp {

class ErrorCounter {
 public:
  ErrorCounter();
  ~ErrorCounter();
  ErrorCounter(const ErrorCounter&) = delete;
  ErrorCounter& operator=(const ErrorCounter&) = delete;

  // Error and critical lines logged since this counter was made.
  int count() const;
  // The first of them (empty when none), for the run's report.
  std::string first() const;

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace rp
