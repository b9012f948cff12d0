// The SDK's files and data pool: the file layout, the exact on-disk format, typed reads of
// stored texts, atomic and periodic saves, and damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sdk/core/data/k_data_pool.h"
#include "sdk/core/data/k_file.h"
#include "sdk/core/time/k_date_time.h"
#include "sdk/fake_clock.h"
#include "sdk/temp_folder.h"
#include "support/log_capture.h"

namespace kovrin {
namespace {

namespace fs = std::filesystem;

// Reads the bytes as they are. A file that cannot be opened gives an empty text and no error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the missing parent folders first, since ofstream does not. The temporary stream is closed
// at the end of the statement, so a pool made next finds the whole text.
void WriteAll(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(KFile, NamesGetTxtOnceAndFolderPartsAreCreated) {
  test::TempFolder root("kfile");
  KFile withEnding(root.str(), "notes.txt");
  KFile without(root.str(), "notes");
  // The ending is added only where it is missing, so both names lead to one file.
  EXPECT_EQ(withEnding.GetFilePath(), without.GetFilePath());
  EXPECT_EQ(fs::path(without.GetFilePath()), root.path() / "data" / "notes.txt");
  // A slash in the name becomes a folder below data, and Save creates it when it is not there.
  KFile nested(root.str(), "Sdk/Data");
  EXPECT_TRUE(nested.Save("x"));
  EXPECT_TRUE(fs::exists(root.path() / "data" / "Sdk" / "Data.txt"));
  EXPECT_TRUE(nested.Append("y"));
  EXPECT_EQ(nested.Load(), "xy");
  EXPECT_TRUE(nested.Delete());
  EXPECT_FALSE(nested.Load().has_value());
}

TEST(KDataPool, WritesTheExactFileFormat) {
  test::TempFolder root("format");
  test::FakeClock clock;
  {
    KDataPool pool(root.str());
    pool.Save("Session_Count", 3);
    pool.Save("name", std::string("Ann"));
    // 1709287509000 is 10:05:09 UTC; with the offset of 7 * 60 minutes it is written as
    // 17:05:09+07:00.
    pool.Save("FIRST_DATE", KDateTime{1709287509000, 7 * 60});
    pool.Save("gone", nlohmann::json(nullptr));
    ASSERT_TRUE(pool.SaveData());
  }
  const std::string text = ReadAll(root.path() / "data" / "Sdk" / "Data.txt");
  // Each value is a JSON text stored inside a JSON string, so 3 becomes "3" and Ann carries
  // escaped quotes. The keys come sorted by byte value, upper case first, and not in the order of
  // saving. A null is kept as the text null.
  EXPECT_EQ(text, R"({"FIRST_DATE":"\"2024-03-01 17:05:09+07:00\"","Session_Count":"3","gone":"null","name":"\"Ann\""})");
  // A second pool on the same folder, so the values below come from the file and not from memory.
  KDataPool again(root.str());
  EXPECT_EQ(again.GetOrDefault<int>("Session_Count", 0), 3);
  EXPECT_EQ(again.GetOrDefault<std::string>("name", ""), "Ann");
  EXPECT_EQ(again.GetOrDefault<KDateTime>("FIRST_DATE", {}), (KDateTime{1709287509000, 7 * 60}));
}

TEST(KDataPool, ATextThatIsNotTheTypeAskedForReadsAsAbsent) {
  KDataPool pool("");
  pool.Save("n", std::string("seven"));
  EXPECT_EQ(pool.GetOrDefault<int>("n", -1), -1);
  // Both start with values the callback must replace: a text that does not read as an int has to
  // arrive as absent, with 0 as the value.
  bool had = true;
  int got = -1;
  pool.Compute<int>("n", [&](bool has, int v) -> std::optional<int> {
    had = has;
    got = v;
    return 1;
  });
  EXPECT_FALSE(had);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(pool.Text("n"), "1");
  pool.Save("s", std::string("x"));
  EXPECT_EQ(pool.GetOrSet<int>("s", 4), 4);  // replaced by the given value
  EXPECT_EQ(pool.Text("s"), "4");
}

TEST(KDataPool, NullResultsOfComputeAndComputeIfPresentDiffer) {
  KDataPool pool("");
  pool.Save("a", 1);
  // From Compute, an empty result removes the key.
  pool.Compute<int>("a", [](bool, int) -> std::optional<int> { return std::nullopt; });
  EXPECT_FALSE(pool.HasKey("a"));
  pool.Save("b", 1);
  // From ComputeIfPresent, an empty result keeps the key and stores the text null. The pair
  // carries the value from before the call, here 1.
  auto [present, before] = pool.ComputeIfPresent<int>("b", [](int) -> std::optional<int> { return std::nullopt; });
  EXPECT_TRUE(present);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(pool.Text("b"), "null");
  pool.Save("c", std::string("not a number"));
  pool.ComputeIfPresent<int>("c", [](int v) -> std::optional<int> { return v; });
  EXPECT_FALSE(pool.HasKey("c"));  // the parse failed: the key goes
}

TEST(KDataPool, ComputeIfAbsentStoresOnceAndReadsBack) {
  KDataPool pool("");
  int calls = 0;
  // Counts its runs, so the test can tell a stored value from one made again.
  auto make = [&]() -> std::optional<std::string> {
    ++calls;
    return std::string("id");
  };
  // True means the value was made by this call. The second call returns false with the stored text
  // and leaves make alone.
  EXPECT_EQ(pool.ComputeIfAbsent<std::string>("k", make), (std::pair<bool, std::optional<std::string>>(true, "id")));
  EXPECT_EQ(pool.ComputeIfAbsent<std::string>("k", make), (std::pair<bool, std::optional<std::string>>(false, "id")));
  EXPECT_EQ(calls, 1);
  pool.Save("n", 5);
  // The key exists but its 5 is not a string. This form throws then, while GetOrDefault would
  // return the fallback.
  EXPECT_THROW(pool.ComputeIfAbsent<std::string>("n", make), std::exception);
}

TEST(KDataPool, DamagedFilesStartAnEmptyPoolAndAreKeptAside) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Text that does not parse, and text that parses but whose root is an array.
  for (const Case& c : {Case{"not json", "{{{ nope"}, Case{"not an object", "[1,2]"}}) {
    SCOPED_TRACE(c.name);
    test::TempFolder root("damaged");
    const fs::path file = root.path() / "data" / "Sdk" / "Data.txt";
    WriteAll(file, c.text);
    // Has to exist before the pool, because the constructor already loads the file and logs the
    // failure.
    rp::test::LogCapture log;
    KDataPool pool(root.str());
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(log.Count("was not loaded"), 1);
    // The damaged content is found unchanged under the added ending, while the pool itself starts
    // empty.
    EXPECT_EQ(ReadAll(file.string() + ".bad-1"), c.text);
    pool.Save("k", 1);
    ASSERT_TRUE(pool.SaveData());
    EXPECT_EQ(ReadAll(file.string() + ".bad-1"), c.text);  // the damaged one is never overwritten
  }
}

TEST(KDataPool, EntriesThatAreNotTextsAreDroppedOthersKept) {
  test::TempFolder root("entries");
  // Every value in the file must itself be a string: b is null and c is a bare number, so both go.
  // Two entries remain, and the text of d reads as x.
  WriteAll(root.path() / "data" / "Sdk" / "Data.txt", R"({"a":"1","b":null,"c":5,"d":"\"x\""})");
  KDataPool pool(root.str());
  EXPECT_EQ(pool.Count(), 2u);
  EXPECT_EQ(pool.GetOrDefault<int>("a", 0), 1);
  EXPECT_EQ(pool.GetOrDefault<std::string>("d", ""), "x");
}

TEST(KDataPool, SaveIfChangedWritesOnlyAfterAChange) {
  test::TempFolder root("changed");
  KDataPool pool(root.str());
  const fs::path file = root.path() / "data" / "Sdk" / "Data.txt";
  pool.Save("k", 1);
  ASSERT_TRUE(pool.SaveIfChanged());
  ASSERT_TRUE(fs::exists(file));
  // Removing the file makes a write visible: if the next call wrote, the file would be back. The
  // call still returns true, since having nothing to save is no failure.
  fs::remove(file);
  ASSERT_TRUE(pool.SaveIfChanged());
  EXPECT_FALSE(fs::exists(file));  // nothing changed since
  // A compute counts as a change just as Save does: 1 becomes 2, and the line after the save reads
  // it from disk through a new pool.
  pool.Compute<int>("k", [](bool, int v) -> std::optional<int> { return v + 1; });
  ASSERT_TRUE(pool.SaveIfChanged());
  EXPECT_EQ(KDataPool(root.str()).GetOrDefault<int>("k", 0), 2);
}

TEST(KDataPool, AWriteKilledMidWayLeavesThePreviousFileLoadable) {
  test::TempFolder root("killed");
  {
    KDataPool pool(root.str());
    // Puts a complete file in place first, so even a kill during the child's first write has an
    // earlier state to fall back on.
    pool.Save("generation", 0);
    ASSERT_TRUE(pool.SaveData());
  }
  // A child process rewrites a large pool over and over; it is killed at a random moment.
  for (int round = 0; round < 5; ++round) {
    // The child works on the same folder until SIGKILL ends it. The parent waits 20 ms in the
    // first round and 7 ms longer in each next one, up to 48 ms, so the kills land at different
    // points.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KDataPool pool(root.str());
      // 500 entries of 20000 characters make about 10 million per save, which keeps the child
      // writing for long enough to be hit there.
      std::string big(20000, 'x');
      for (int i = 0; i < 500; ++i) pool.Save("k" + std::to_string(i), big);
      // Has no end condition on purpose of the kill: the child must never leave this block, or it
      // would go on running the parent's tests.
      for (int g = 1;; ++g) {
        pool.Save("generation", g);
        pool.SaveData();
      }
    }
    ::usleep(20000 + 7000 * round);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    rp::test::LogCapture log;
    KDataPool reloaded(root.str());
    EXPECT_EQ(log.Count("was not loaded"), 0);
    // Which generation survived depends on the moment of the kill, so only its presence is
    // checked.
    EXPECT_TRUE(reloaded.HasKey("generation"));
  }
}

TEST(KDateTime, TextRoundTripsAndRejectsOtherShapes) {
  // An offset with half an hour, west of UTC: 10:05:09 minus 3:30 gives 06:35:09. The minutes must
  // keep their sign together with the hours.
  const KDateTime t{1709287509000, -(3 * 60 + 30)};
  EXPECT_EQ(t.ToString(), "2024-03-01 06:35:09-03:30");
  EXPECT_EQ(KDateTime::Parse(t.ToString()), t);
  EXPECT_EQ(t.Date(), (KDate{2024, 3, 1}));
  // A text without an offset is read as UTC and gives the same instant.
  EXPECT_EQ(KDateTime::Parse("2024-03-01 10:05:09").value().unixMillis, 1709287509000);
  // Besides the wrong shapes, a month 13, a 30 February and an offset without its minutes have to
  // be refused.
  for (const char* bad : {"", "2024-13-01 00:00:00+00:00", "2024-02-30 00:00:00+00:00", "yesterday",
                          "2024-03-01 10:05:09+7"}) {
    EXPECT_FALSE(KDateTime::Parse(bad).has_value()) << bad;
  }
  // 2000 is a leap year although it ends a century, so 29 February must survive the way there and
  // back.
  EXPECT_EQ(KDate::FromDaysSinceEpoch(KDate{2000, 2, 29}.DaysSinceEpoch()), (KDate{2000, 2, 29}));
  // Days before 1970 count down from zero, so the last day of 1969 is -1.
  EXPECT_EQ((KDate{1969, 12, 31}).DaysSinceEpoch(), -1);
}

}  // namespace
}  // namespace kovrin
