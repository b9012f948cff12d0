#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/prefs.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

struct PrefsTest : ::testing::Test {
  PrefsTest() {
    static int n = 0;
    dir = fs::temp_directory_path() / ("rp-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(n++)) / "data";
  }
  ~PrefsTest() override { fs::remove_all(dir.parent_path()); }
  std::string File(const std::string& name = "prefs.json") const { return (dir / name).string(); }
  void WriteFile(const std::string& text) const {
    fs::create_directories(dir);
    std::ofstream(File()) << text;
  }
  std::string ReadFile(const std::string& name) const {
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
  const float floats[] = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), 16777217.0f,
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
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
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(q.GetInt("I" + std::to_string(i), 7), ints[i]) << i;
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(q.GetFloat("F" + std::to_string(i), 7)), std::bit_cast<uint32_t>(floats[i])) << i;
  for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(q.GetString("S" + std::to_string(i), "?"), strings[i]) << i;
  // A key read as another type gives the default, never a conversion.
  EXPECT_EQ(q.GetInt("F0", 7), 7);
  EXPECT_EQ(q.GetString("I2", "d"), "d");
  EXPECT_FLOAT_EQ(q.GetFloat("S1", 2.5f), 2.5f);
  EXPECT_TRUE(log.lines().empty());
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

TEST_F(PrefsTest, MalformedFilesAreKeptAsideAndTheStoreStartsEmpty) {
  Prefs missing(dir.string());  // no file yet: not an error
  EXPECT_TRUE(log.lines().empty());

  WriteFile("{\"MONEY\": {\"i\": 5},");
  {
    Prefs p(dir.string());
    EXPECT_FALSE(p.HasKey("MONEY"));
    p.SetInt("MONEY", 9);
    ASSERT_TRUE(p.Save());
  }
  EXPECT_EQ(log.Count("error: " + File() + ": line 1, column 20: syntax error while parsing object key - unexpected end of input; expected string literal; kept as prefs.json.bad-1, starting with no preferences"), 1)
      << log.lines().front();
  EXPECT_EQ(ReadFile("prefs.json.bad-1"), "{\"MONEY\": {\"i\": 5},");

  WriteFile(R"({"MONEY": {"i": 5}, "MUSIC": 3})");
  EXPECT_FALSE(Prefs(dir.string()).HasKey("MONEY"));
  EXPECT_EQ(log.Count("error: " + File() + R"(: /MUSIC: expected {"i": whole number}, {"f": number} or {"s": text}; kept as prefs.json.bad-2, starting with no preferences)"), 1);
  EXPECT_EQ(ReadFile("prefs.json.bad-1"), "{\"MONEY\": {\"i\": 5},");  // the first one is untouched

  WriteFile(R"([1, 2])");
  EXPECT_FALSE(Prefs(dir.string()).HasKey("MONEY"));
  EXPECT_EQ(log.Count("error: " + File() + ": expected an object of keys, found array; kept as prefs.json.bad-3"), 1);
  EXPECT_EQ(log.lines().size(), 3u);
}

// The child saves one generation after another: "GEN" and a large "PAYLOAD" whose size and
// letter follow from GEN, so a file mixing two generations cannot pass for a whole one.
// After its first save it writes one byte to `ready`, so the kill lands among later saves.
[[noreturn]] void SaveForever(const std::string& dir, int ready) {
  Prefs p(dir);
  for (int gen = p.GetInt("GEN") + 1; gen < 1000000; ++gen) {
    p.SetInt("GEN", gen);
    p.SetString("PAYLOAD", std::string(300000 + (gen % 5) * 20000, char('a' + gen % 26)));
    p.SetFloat("RATIO", float(gen) / 3);
    p.Save();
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
    close(fds[1]);
    pollfd wait{fds[0], POLLIN, 0};
    ASSERT_EQ(poll(&wait, 1, 30000), 1);
    close(fds[0]);
    usleep(rng() % 20000);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Prefs p(dir.string());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    int gen = p.GetInt("GEN");
    EXPECT_GT(gen, lastGen) << "round " << round;
    EXPECT_EQ(p.GetString("PAYLOAD"), std::string(300000 + (gen % 5) * 20000, char('a' + gen % 26))) << "round " << round;
    EXPECT_EQ(p.GetFloat("RATIO"), float(gen) / 3);
    lastGen = gen;
  }
  EXPECT_FALSE(fs::exists(File("prefs.json.bad-1")));
}

}  // namespace
}  // namespace rp
