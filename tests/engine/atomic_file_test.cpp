/*
 * Exercises the file layer on a real temporary folder: atomic writes, the sweep of leftover temp
 * files and the lock on the data folder. Forked child processes stand in for a second running
 * game, because neither a clash between writers nor a lock left by a killed holder can be shown
 * within one process. After each file test the whole folder is listed, so a stray temp file fails
 * it as surely as wrong contents.
 */
#include "engine/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/data_folder_lock.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// Every file under `dir`, relative to it, sorted.
std::vector<std::string> FilesUnder(const fs::path& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir).string());
  // Directory iteration has no set order, so the list is sorted to be comparable.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(AtomicFile, WritersOnOneFileNeverShareATempFile) {
  test::TempDir dir("atomic");
  const std::string target = (dir / "prefs.json").string();
  // The two texts differ in letter and length, so a file mixed from both writers would equal
  // neither.
  const std::string contents[] = {std::string(200000, 'a'), std::string(150000, 'b')};
  constexpr int kWrites = 200;
  pid_t children[2];
  for (int w = 0; w < 2; ++w) {
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      int failed = 0;
      std::string error;
      for (int i = 0; i < kWrites; ++i) failed += !WriteFileAtomically(target, contents[w], error);
      // _exit ends the child without running destructors; a plain return would let its copy of the
      // TempDir clean up while the other writer is still at work. The cap is there because an exit
      // status keeps only 8 bits, and a count of 256 would read as 0.
      _exit(std::min(failed, 100));
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only if the child exited by itself, not if a signal ended it.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed";
  }
  const std::string last = test::ReadText(target);
  // Either writer may finish last, so both texts are right as long as one is whole. On failure the
  // size is printed rather than the long text.
  EXPECT_TRUE(last == contents[0] || last == contents[1]) << last.size() << " bytes";
  EXPECT_EQ(FilesUnder(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTempFile) {
  test::TempDir dir("atomic");
  // A folder (with something in it) stands where the file should go: the rename fails.
  test::WriteText(dir / "prefs.json" / "keep", "kept");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir / "prefs.json").string(), "new", error));
  // rfind with position 0 is a "starts with" test; the system's own reason follows the prefix and
  // is left open.
  EXPECT_EQ(error.rfind("cannot replace " + (dir / "prefs.json").string() + ": ", 0), 0u) << error;
  EXPECT_EQ(FilesUnder(dir.path()), std::vector<std::string>{"prefs.json/keep"});

  // A file stands where its folder should be.
  test::WriteText(dir / "plain", "x");
  EXPECT_FALSE(WriteFileAtomically((dir / "plain" / "prefs.json").string(), "new", error));
  EXPECT_EQ(error.rfind("cannot create folder " + (dir / "plain").string(), 0), 0u) << error;
  EXPECT_EQ(test::ReadText(dir / "plain"), "x");
}

TEST(AtomicFile, StaleTempFilesAreRemovedAndNothingElse) {
  test::TempDir dir("atomic");
  // Two forms count as stale: a name ending in ".tmp", and one ending in ".tmp-" with two numbers.
  // Subfolders are swept as well.
  const std::vector<std::string> stale = {"prefs.json.tmp", "prefs.json.tmp-123-4", "Sdk/Data.txt.tmp-99-0",
                                          "sample3.tmp"};
  // Near misses that must stay: a letter in place of a number, one number or three instead of two,
  // a longer extension, and a bare ".tmp" with no name before it.
  const std::vector<std::string> kept = {"prefs.json",          "prefs.json.aside",   "game.lock", "notes.tmp-a-1",
                                         "prefs.json.tmp-12",   "a.tmp-1-2-3",        "x.tmpl",    ".tmp",
                                         "Sdk/Data.txt"};
  for (const std::string& name : stale) test::WriteText(dir / name, "left by a kill");
  for (const std::string& name : kept) test::WriteText(dir / name, "mine");
  std::vector<std::string> removed = RemoveStaleTempFiles(dir.path().string());
  for (std::string& path : removed) path = fs::relative(path, dir.path()).string();
  std::sort(removed.begin(), removed.end());
  std::vector<std::string> expected = stale;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removed, expected);
  std::vector<std::string> left = kept;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(FilesUnder(dir.path()), left);
}

TEST(DataFolderLock, OneHolderAtATimeAndAKilledHolderLeavesNoLock) {
  test::TempDir dir("lock");
  const std::string folder = (dir / "data").string();
  std::string error;
  bool elsewhere = false;
  {
    // The lock lasts as long as the returned object, hence the inner scope. A second Take is
    // refused even within the same process.
    auto first = DataFolderLock::Take(folder, error, elsewhere);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(DataFolderLock::Take(folder, error, elsewhere), nullptr);
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(error, "another game is already running on the data folder " + folder + " (it holds " + folder +
                         "/game.lock); close that game first, or start this one with another --data-dir");
  }
  // The lock taken here is a temporary that goes at the end of the statement, which leaves the
  // folder free for the child below.
  EXPECT_NE(DataFolderLock::Take(folder, error, elsewhere), nullptr) << "released with its holder";

  // Another process holds it until it is killed.
  int ready[2];
  // The child reports through this pipe once it has tried for the lock. Without that, the parent
  // might try first and take it.
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto held = DataFolderLock::Take(folder, error, elsewhere);
    // A failed Take is sent as 0, so the parent fails its check on the byte instead of waiting for
    // one.
    char one = held ? 1 : 0;
    if (write(ready[1], &one, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char one = 0;
  ASSERT_EQ(read(ready[0], &one, 1), 1);
  ASSERT_EQ(one, 1);
  EXPECT_EQ(DataFolderLock::Take(folder, error, elsewhere), nullptr);
  EXPECT_TRUE(elsewhere);
  // SIGKILL cannot be caught, so no destructor in the child gets to release the lock.
  kill(child, SIGKILL);
  // kill only sends the signal; waiting makes sure the child is gone before the lock is tried
  // again.
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_NE(DataFolderLock::Take(folder, error, elsewhere), nullptr) << error;
}

}  // namespace
}  // namespace rp
