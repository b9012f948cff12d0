/*
 * Kills forked copies of the test with a signal and with an uncaught exception, then reads the
 * report they left behind. A further case checks that destroying the reporter restores the
 * previous signal handler and that a run without a crash creates no file.
 */
#include "platform/crash/desktop_crash_reporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include "support/temp_dir.h"

namespace rp {
namespace {

// The exception leaves a noexcept function, Uncaught, so the runtime calls std::terminate instead
// of looking for a handler further up.
[[noreturn]] void BreakTheMirror() { throw std::runtime_error("the mirror broke"); }

// Nobody catches what it throws: the exception ends the game.
void Uncaught() noexcept { BreakTheMirror(); }

TEST(DesktopCrashReporterDeathTest, AFatalSignalAndAnUncaughtExceptionEachLeaveAShortReport) {
  // Forked, so the dying game writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  test::TempDir dir("crash");
  const auto report = dir / DesktopCrashReporter::kFileName;
  // The statement runs in the child process and the empty pattern accepts whatever it prints. The
  // parent lives on to read the file.
  EXPECT_DEATH(
      {
        DesktopCrashReporter reporter(dir.path().string(), "rouge-parlor 9.9");
        reporter.SetReportUncaughtExceptionsAsFatal(true);
        std::raise(SIGSEGV);
      },
      "");
  EXPECT_DEATH(
      {
        DesktopCrashReporter reporter(dir.path().string(), "rouge-parlor 9.9");
        reporter.SetReportUncaughtExceptionsAsFatal(true);
        Uncaught();
      },
      "");
  // Both children wrote to the same path, so finding both texts shows that the second report did
  // not replace the first.
  const std::string text = test::ReadText(report);
  EXPECT_NE(text.find("fatal signal 11 (SIGSEGV) in rouge-parlor 9.9, process "), std::string::npos) << text;
  EXPECT_NE(text.find("uncaught exception in rouge-parlor 9.9, process "), std::string::npos) << text;
  EXPECT_NE(text.find(": the mirror broke\n"), std::string::npos) << text;
}

TEST(DesktopCrashReporter, SwitchedOffItGivesTheHandlersBackAndWritesNothing) {
  test::TempDir dir("crash");
  struct sigaction before {};
  // With a null new action, sigaction only reports the current handler and changes nothing.
  sigaction(SIGSEGV, nullptr, &before);
  {
    DesktopCrashReporter reporter(dir.path().string(), "rouge-parlor");
    reporter.SetReportUncaughtExceptionsAsFatal(true);
    struct sigaction during {};
    sigaction(SIGSEGV, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
  }
  struct sigaction after {};
  sigaction(SIGSEGV, nullptr, &after);
  // The reporter's scope has ended by now, and the handler found before it was created must be in
  // place again.
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  EXPECT_FALSE(std::filesystem::exists(dir / DesktopCrashReporter::kFileName));
}

}  // namespace
}  // namespace rp
