/*
 * Drives the preference store through the files it leaves on disk. A fixture gives each test a
 * folder of its own and captures the log; a test then builds one Prefs after another on that
 * folder, so what one object saves is what the next one loads. Damaged input is written straight
 * into prefs.json, and the outcome is checked in the getters, the log lines and the files kept
 * beside it. Tests that depend on file permissions or a sudden kill run the store in a forked
 * child and judge it by its exit status or by the file that remains.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

#include "engine/atomic_file.h"
#include "engine/prefs.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

struct PrefsTest : ::testing::Test {
  PrefsTest() {
    // The process id keeps test runs at the same time apart, the counter keeps the tests of one
    // run apart. For process 123 the first folder ends in rp-prefs-123-0/data. It is not created
    // here, so a test's first Save() has to cope with a missing folder.
    static int n = 0;
    dir = fs::temp_directory_path() / ("rp-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(n++)) / "data";
  }
  // Removes the numbered parent, not just "data". A path that was never created is no error for
  // remove_all, so tests that wrote nothing need no special case.
  ~PrefsTest() override { fs::remove_all(dir.parent_path()); }
  std::string File(const std::string& name = "prefs.json") const { return (dir / name).string(); }
  void WriteFile(const std::string& text) const {
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test opens a store on it.
    std::ofstream(File()) << text;
  }
  // A file that cannot be opened gives the same empty text as an empty one, so tests that care
  // about the difference ask fs::exists.
  std::string ReadFile(const std::string& name = "prefs.json") const {
    std::ifstream in(File(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
  test::LogCapture log;
};

TEST_F(PrefsTest, ValuesRoundTripExactlyThroughTheFile) {
  const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // Values that a careless text form would change: 0.1 has no exact binary form, -0.0 has a sign
  // to lose, 1e-45 is the smallest float above zero, and JSON has no number for infinity or NaN.
  // 16777217 is already rounded to 16777216 by the float literal.
  const float floats[] = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), 16777217.0f,
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // The string with a NUL inside needs its length of 8 given, or it would end after "nul". The
  // bytes ff and fe never occur in UTF-8, while JSON text must be Unicode, so that string cannot
  // be stored as plain JSON text.
  const std::string strings[] = {"", "Vietnamese: Tiếng Việt", R"({"album": [1, 2], "q": "\"x\""})", "tab\tnew\nline",
                                 std::string("nul\0byte", 8), "\xff\xfe not utf-8"};
  {
    Prefs p(dir.string());
    for (size_t i = 0; i < std::size(ints); ++i) p.SetInt("I" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) p.SetFloat("F" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i) p.SetString("S" + std::to_string(i), strings[i]);
    ASSERT_TRUE(p.Save());  // creates the folder
  }
  Prefs q(dir.string());
  // The default 7 is not among the stored ints, so a key that was lost cannot pass as one that was
  // read.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(q.GetInt("I" + std::to_string(i), 7), ints[i]) << i;
  // Compared as bits because NaN is unequal to itself and -0.0 equals 0.0; a plain comparison
  // would fail on the first and miss a lost sign on the second.
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(q.GetFloat("F" + std::to_string(i), 7)), std::bit_cast<uint32_t>(floats[i])) << i;
  for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(q.GetString("S" + std::to_string(i), "?"), strings[i]) << i;
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(File(Prefs::kAsideFileName)));
}

TEST_F(PrefsTest, KeysCanBeAskedForAndDeleted) {
  Prefs p(dir.string());
  EXPECT_FALSE(p.HasKey("MONEY"));
  p.SetInt("MONEY", 100);
  p.SetString("SAVE_LANGUAGE", "Vietnamese");
  p.SetFloat("MUSIC", 0.5f);
  EXPECT_TRUE(p.HasKey("MONEY"));
  p.DeleteKey("MONEY");
  EXPECT_FALSE(p.HasKey("MONEY"));
  EXPECT_EQ(p.GetInt("MONEY", 5), 5);
  ASSERT_TRUE(p.Save());
  {
    Prefs q(dir.string());
    EXPECT_FALSE(q.HasKey("MONEY"));
    EXPECT_EQ(q.GetString("SAVE_LANGUAGE"), "Vietnamese");
    // The keys removed here came from the file, not from calls on this object, so the check after
    // the block shows that DeleteAll followed by Save also empties what was stored earlier.
    q.DeleteAll();
    EXPECT_FALSE(q.HasKey("MUSIC"));
    ASSERT_TRUE(q.Save());
  }
  EXPECT_FALSE(Prefs(dir.string()).HasKey("SAVE_LANGUAGE"));
  // An in-memory store touches no file.
  Prefs memory("");
  memory.SetInt("A", 1);
  EXPECT_TRUE(memory.Save());
  EXPECT_EQ(memory.filePath(), "");
}

TEST_F(PrefsTest, AFileThatIsNotJsonIsRenamedAsideAndTheStoreStartsEmpty) {
  Prefs missing(dir.string());  // no file yet: not an error
  EXPECT_TRUE(log.lines().empty());

  // The text breaks off after 19 characters, which is why the expected error names column 20, the
  // place where the next key should begin.
  WriteFile("{\"MONEY\": {\"i\": 5},");
  {
    Prefs p(dir.string());
    EXPECT_FALSE(p.HasKey("MONEY"));
    EXPECT_TRUE(p.canSave());
    // Saving works again in the same session because the damaged file has been renamed, so the new
    // prefs.json replaces nothing that is still needed.
    p.SetInt("MONEY", 9);
    ASSERT_TRUE(p.Save());
  }
  EXPECT_EQ(log.Count("error: " + File() + ": line 1, column 20: syntax error while parsing object key - unexpected end of input; expected string literal; kept as prefs.json.bad-1, starting with no preferences"), 1)
      << log.lines().front();
  EXPECT_EQ(ReadFile("prefs.json.bad-1"), "{\"MONEY\": {\"i\": 5},");

  // Well-formed JSON with the wrong outermost type is treated like a syntax error. As bad-1 is
  // taken, this file gets the next number.
  WriteFile(R"([1, 2])");
  EXPECT_FALSE(Prefs(dir.string()).HasKey("MONEY"));
  EXPECT_EQ(log.Count("error: " + File() + ": expected an object of keys, found array; kept as prefs.json.bad-2"), 1);
  EXPECT_EQ(ReadFile("prefs.json.bad-1"), "{\"MONEY\": {\"i\": 5},");  // the first one is untouched
  // The log was not cleared in between, so this counts the whole test: one error for each damaged
  // file and none for the saves.
  EXPECT_EQ(log.lines().size(), 2u);
}

// The side file as a list of its JSON lines.
std::vector<nlohmann::json> AsideLines(const std::string& text) {
  // parse throws on a malformed line, so a side file with a half-written line fails the test that
  // reads it.
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST_F(PrefsTest, ABadEntryIsLeftOutAndKeptAsideWhileEveryGoodEntryStays) {
  struct Case {
    const char* entry;
    std::string why;
  };
  // Entries that are JSON but not a valid preference: no object, a number out of range, two types
  // at once, the wrong type under a known letter, and unknown letters. -2147483649 is one below
  // the smallest int. The message for the two-type entry shows "f" before "i" because the JSON
  // library sorts the keys of an object.
  const Case cases[] = {
      {"500", R"(expected {"i": whole number}, {"f": number} or {"s": text}, found 500)"},
      {R"({"i": 99999999999})", "whole number 99999999999 is outside the stored range"},
      {R"({"i": -2147483649})", "whole number -2147483649 is outside the stored range"},
      {R"({"i": 1, "f": 2})", R"(expected {"i": whole number}, {"f": number} or {"s": text}, found {"f":2,"i":1})"},
      {R"({"s": 5})", R"(expected {"i": whole number}, {"f": number} or {"s": text}, found {"s":5})"},
      {R"({"q": "x"})", R"(expected {"i": whole number}, {"f": number} or {"s": text}, found {"q":"x"})"},
      {"null", R"(expected {"i": whole number}, {"f": number} or {"s": text}, found null)"},
      {R"({"sx": "zz"})", R"(expected {"i": whole number}, {"f": number} or {"s": text}, found {"sx":"zz"})"},
  };
  // An earlier side file is only ever added to.
  fs::create_directories(dir);
  // One JSON object per line, so a new entry can be appended without rewriting the earlier ones.
  // This line must still come first after all the cases.
  std::ofstream(File(Prefs::kAsideFileName)) << "{\"key\":\"OLD\",\"entry\":1,\"reason\":\"earlier\"}\n";
  for (const Case& c : cases) {
    log.Clear();
    // The bad entry stands between good ones, so a loader that gave up at the first problem would
    // lose MUSIC and LANGUAGE_KEY and fail the checks below.
    WriteFile(std::string(R"({"LEVELSTORY": {"i": 3}, "MONEY": )") + c.entry + R"(, "MUSIC": {"f": 0.5}, "LANGUAGE_KEY": {"s": "vi"}})");
    {
      Prefs p(dir.string());
      EXPECT_EQ(p.GetInt("LEVELSTORY"), 3) << c.entry;
      EXPECT_EQ(p.GetFloat("MUSIC"), 0.5f);
      EXPECT_EQ(p.GetString("LANGUAGE_KEY"), "vi");
      EXPECT_FALSE(p.HasKey("MONEY"));
      EXPECT_EQ(p.GetInt("MONEY", 100), 100);
      // The whole log is compared, so asking for the left-out key with a default must not add a
      // second message.
      EXPECT_EQ(log.lines(), std::vector<std::string>{"error: " + File() + ": \"MONEY\": " + c.why +
                                                      "; the entry is left out and kept in prefs.json.aside"});
      ASSERT_TRUE(p.Save());
    }
    const std::vector<nlohmann::json> aside = AsideLines(ReadFile(Prefs::kAsideFileName));
    ASSERT_GE(aside.size(), 2u);
    EXPECT_EQ(aside.front()["key"], "OLD");
    EXPECT_EQ(aside.back()["key"], "MONEY");
    // Compared as parsed JSON, so spacing does not matter but the type does: the number 500 must
    // not come back as the text "500".
    EXPECT_EQ(aside.back()["entry"], nlohmann::json::parse(c.entry));
    EXPECT_EQ(aside.back()["reason"], c.why);
    // Saved text has sorted keys and tab indents whatever the order in the input: LEVELSTORY came
    // first there and is second here. MONEY is gone from the file, which is why a later load has
    // nothing to complain about.
    EXPECT_EQ(ReadFile(), "{\n\t\"LANGUAGE_KEY\": {\n\t\t\"s\": \"vi\"\n\t},\n\t\"LEVELSTORY\": {\n\t\t\"i\": 3\n\t},\n\t\"MUSIC\": {\n\t\t\"f\": 0.5\n\t}\n}");
  }
  // Eight cases with one line each, plus the line written at the start, make nine.
  EXPECT_EQ(AsideLines(ReadFile(Prefs::kAsideFileName)).size(), std::size(cases) + 1);
  // Once left out, an entry is not kept aside again by later runs.
  { Prefs(dir.string()).Save(); }
  EXPECT_EQ(AsideLines(ReadFile(Prefs::kAsideFileName)).size(), std::size(cases) + 1);
  EXPECT_FALSE(fs::exists(File("prefs.json.bad-1")));
}

TEST_F(PrefsTest, AValueOfAnotherTypeIsReadWhenNothingIsLostAndKeptAsideWhenItCannotBe) {
  // The order matters: the value is also the index into `words` below.
  enum Asked { Int, Float, Text };
  struct Case {
    const char* entry;
    Asked asked;
    const char* expected;  // the value read as text; null: not convertible, the default
    std::string stored;    // how the messages describe the stored value
  };
  // A conversion counts only if the value survives it. 500.0 is read as the int 500, but 500.5
  // would lose its half, and 16777217 (2 to the 24th, plus 1) falls between two floats. 2147483648
  // is one above the largest int. Text must be written just as a number is: "007", "500 " and
  // "1e3" are refused although a lenient parser would take them.
  const Case cases[] = {
      {R"({"s": "500"})", Int, "500", "text \"500\""},
      {R"({"s": "-2147483648"})", Int, "-2147483648", "text \"-2147483648\""},
      {R"({"f": 500.0})", Int, "500", "a number 500"},
      {R"({"i": 500})", Float, "500", "a whole number 500"},
      {R"({"s": "0.25"})", Float, "0.25", "text \"0.25\""},
      {R"({"i": 42})", Text, "42", "a whole number 42"},
      {R"({"f": 0.5})", Text, "0.5", "a number 0.5"},
      {R"({"s": "abc"})", Int, nullptr, "text \"abc\""},
      {R"({"s": "007"})", Int, nullptr, "text \"007\""},
      {R"({"s": "500 "})", Int, nullptr, "text \"500 \""},
      {R"({"s": "2147483648"})", Int, nullptr, "text \"2147483648\""},
      {R"({"f": 500.5})", Int, nullptr, "a number 500.5"},
      {R"({"f": 3e9})", Int, nullptr, "a number 3000000000"},
      {R"({"i": 16777217})", Float, nullptr, "a whole number 16777217"},
      {R"({"s": "1e3"})", Float, nullptr, "text \"1e3\""},
      {R"({"fbits": 2139095040})", Int, nullptr, "a number inf"},
      {R"({"fbits": 2139095040})", Text, nullptr, "a number inf"},
  };
  const char* words[] = {"a whole number", "a number", "text"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    log.Clear();
    // Without this the side file of an earlier case would still be there, and both the check for
    // no file and the count of one line would fail.
    fs::remove(File(Prefs::kAsideFileName));
    WriteFile(std::string(R"({"MONEY": )") + c.entry + "}");
    Prefs p(dir.string());
    // Reads through the getter under test and turns the result into text, so one table can serve
    // three return types. The default is 100 each time, a value no case expects from a conversion.
    auto read = [&] {
      switch (c.asked) {
        case Int: return std::to_string(p.GetInt("MONEY", 100));
        case Float: return fmt::format("{}", p.GetFloat("MONEY", 100));
        case Text: return p.GetString("MONEY", "100");
      }
      return std::string();
    };
    EXPECT_EQ(read(), c.expected ? c.expected : "100");
    EXPECT_EQ(read(), c.expected ? c.expected : "100");  // read twice, told once
    const std::string head = File() + ": \"MONEY\" stored as " + c.stored;
    if (c.expected) {
      EXPECT_EQ(log.lines(), std::vector<std::string>{"warning: " + head + ", read as " + words[c.asked]});
    } else {
      EXPECT_EQ(log.lines(), std::vector<std::string>{"error: " + head + " cannot be read as " + words[c.asked] +
                                                      "; the default is used and the stored value is kept in prefs.json.aside"});
    }
    // The game sets the key anew: what was stored survives in the side file.
    p.SetInt("MONEY", 150);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Prefs(dir.string()).GetInt("MONEY"), 150);
    if (c.expected) {
      // A value that was converted loses nothing, so it is not kept aside.
      EXPECT_FALSE(fs::exists(File(Prefs::kAsideFileName)));
    } else {
      const std::vector<nlohmann::json> aside = AsideLines(ReadFile(Prefs::kAsideFileName));
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(aside[0]["key"], "MONEY");
      EXPECT_EQ(aside[0]["entry"], nlohmann::json::parse(c.entry));
      EXPECT_EQ(aside[0]["reason"], "stored as " + c.stored + ", asked for as " + words[c.asked]);
    }
  }
}

// Runs `body` in a child process as the unprivileged user "nobody" (the test may run as
// root, who can read anything); returns the child's exit status.
int AsNobody(const std::function<int()>& body) {
  // The child has a copy of the parent's memory: what it logs or changes in captured variables
  // does not reach the parent. Only the exit status and the files do.
  pid_t child = fork();
  if (child == 0) {
    // The group must go first, because a process that has given up root may no longer change its
    // group. Status 90 means the switch itself was refused, so bodies should return other numbers.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
    // _exit skips destructors and exit handlers. A normal return would let the child run on
    // through the test and delete the folder the parent still uses.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // An exit code exists only if the child ended by itself; a crash in the body is reported as 99
  // and fails the comparison with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const std::string kept = R"({"MONEY": {"i": 500}})";
  WriteFile(kept);
  fs::permissions(File(), fs::perms::owner_write);  // nobody else may read it
  // Checked in a child that cannot read the file; the exit status says which check failed.
  const int status = AsNobody([&] {
    Prefs p(dir.string());
    if (p.canSave() || p.HasKey("MONEY")) return 1;
    if (p.cannotSaveReason() != File() + " cannot be read (Permission denied)") return 2;
    p.SetInt("MONEY", 0);
    if (p.Save()) return 3;
    return 0;
  });
  EXPECT_EQ(status, 0);
  // Gives the owner the right to read back, which the comparison below needs when the owner is not
  // root.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(), kept);

  // A folder where the file should be (root can read any file, but not that).
  fs::remove(File());
  fs::create_directories(dir / Prefs::kFileName);
  Prefs p(dir.string());
  EXPECT_FALSE(p.canSave());
  // Exactly one line, from the store just built here; the child's error went to its own copy of
  // the log.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error: " + File() + ": cannot be read (it is a folder); the game goes on with its preferences in memory, nothing will be saved and the file is left as it is"});
  p.SetInt("MONEY", 5);
  EXPECT_EQ(p.GetInt("MONEY"), 5);  // the session still plays from memory
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(log.lines().size(), 1u) << "one clear error, not one per save";
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_TRUE(fs::is_empty(File()));
}

TEST_F(PrefsTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  WriteFile("{\"MONEY\": ");
  // Mode 755: others may enter and read the folder but not change it. Renaming a file needs write
  // permission on its folder, not on the file, so this is what makes the move fail.
  const auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec;
  // The parent folder has to be open as well, or the child could not reach the file, and the test
  // would check an unreadable file instead of a damaged one.
  fs::permissions(dir.parent_path(), readable);
  fs::permissions(dir, readable);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const int status = AsNobody([&] {
    // The folder is root's: nobody may read the file but not rename it.
    Prefs p(dir.string());
    if (p.canSave()) return 1;
    p.SetInt("MONEY", 1);
    return p.Save() ? 2 : 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(), "{\"MONEY\": ");
  EXPECT_FALSE(fs::exists(File("prefs.json.bad-1")));
}

// The child saves one generation after another: "GEN" and a large "PAYLOAD" whose size and
// letter follow from GEN, so a file mixing two generations cannot pass for a whole one.
// After its first save it writes one byte to `ready`, so the kill lands among later saves.
[[noreturn]] void SaveForever(const std::string& dir, int ready) {
  Prefs p(dir);
  // Goes on from the generation in the file, so the numbers rise across rounds even though each
  // round starts a new child.
  for (int gen = p.GetInt("GEN") + 1; gen < 1000000; ++gen) {
    p.SetInt("GEN", gen);
    // Generation 7, for example, has 300000 + 2 * 20000 = 340000 letters "h". The size keeps each
    // write going long enough for a kill to land inside it.
    p.SetString("PAYLOAD", std::string(300000 + (gen % 5) * 20000, char('a' + gen % 26)));
    p.SetFloat("RATIO", float(gen) / 3);
    p.Save();
    // Reached only after a Save() has returned. Closing the pipe and setting -1 makes the signal
    // happen once.
    if (ready >= 0) {
      char one = 1;
      if (write(ready, &one, 1) != 1) _exit(1);
      close(ready);
      ready = -1;
    }
  }
  _exit(0);
}

TEST_F(PrefsTest, AKillMidWriteLeavesOneWholeGeneration) {
  // The fixed seed gives the same series of delays in each run; where a kill lands still depends
  // on timing.
  std::mt19937 rng(1234);
  int lastGen = 0;
  for (int round = 0; round < 8; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(dir.string(), fds[1]);
    }
    // With the parent's copy closed, a child that dies early ends the wait at once instead of
    // after 30 seconds. The WIFSIGNALED check below then tells it from a child that was really
    // killed.
    close(fds[1]);
    pollfd wait{fds[0], POLLIN, 0};
    ASSERT_EQ(poll(&wait, 1, 30000), 1);
    close(fds[0]);
    // Up to 20 ms, so the kills fall at different points of the later saves.
    usleep(rng() % 20000);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Prefs p(dir.string());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    int gen = p.GetInt("GEN");
    // Strictly greater, because the child had finished at least one save beyond the last
    // generation before it was killed.
    EXPECT_GT(gen, lastGen) << "round " << round;
    // Size and letter are worked out again from the GEN just read, so a payload from another save
    // does not match.
    EXPECT_EQ(p.GetString("PAYLOAD"), std::string(300000 + (gen % 5) * 20000, char('a' + gen % 26))) << "round " << round;
    EXPECT_EQ(p.GetFloat("RATIO"), float(gen) / 3);
    lastGen = gen;
  }
  EXPECT_FALSE(fs::exists(File("prefs.json.bad-1")));
  // Kills leave temp files behind; the next start clears them and nothing else.
  RemoveStaleTempFiles(dir.string());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace rp
