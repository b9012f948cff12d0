// The hook that follows every finished write of player data (the browser build persists its
// files from it): called once per file put in place, never for a write that failed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/render/image_io.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

struct FileWrittenHookTest : ::testing::Test {
  FileWrittenHookTest() : dir(fs::temp_directory_path() / ("rp-written-hook-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    SetFileWrittenHook([this](const std::string& path) { written.push_back(path); });
  }
  ~FileWrittenHookTest() override {
    SetFileWrittenHook({});
    fs::remove_all(dir);
  }
  fs::path dir;
  std::vector<std::string> written;
};

TEST_F(FileWrittenHookTest, FollowsEachFinishedWriteWithTheFileInPlace) {
  const std::string prefs = (dir / "data" / "prefs.json").string();
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(prefs, "{}", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(prefs, "{\"a\":1}", error)) << error;
  const std::string events = (dir / "data" / "events.jsonl").string();
  ASSERT_TRUE(AppendToFileDurably(events, "{}\n", error)) << error;
  const std::string photo = (dir / "album.png").string();
  Image image;
  image.width = image.height = 2;
  image.rgba.assign(16, 200);
  ASSERT_EQ(SavePng(image, photo), "");

  EXPECT_EQ(written, (std::vector<std::string>{prefs, prefs, events, photo}));
  EXPECT_TRUE(fs::exists(prefs));
  EXPECT_TRUE(fs::exists(photo));
}

TEST_F(FileWrittenHookTest, StaysQuietWhenNothingWasWritten) {
  // A folder stands where the file should go: the rename fails and the old state stays.
  fs::create_directories(dir / "taken" / "inside");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir / "taken").string(), "x", error));
  EXPECT_FALSE(AppendToFileDurably((dir / "taken").string(), "x", error));
  EXPECT_NE(SavePng(Image{}, (dir / "empty.png").string()), "");
  EXPECT_TRUE(written.empty());
}

TEST_F(FileWrittenHookTest, WritesWithoutAHookAsBefore) {
  SetFileWrittenHook({});
  std::string error;
  EXPECT_TRUE(WriteFileAtomically((dir / "plain.json").string(), "{}", error)) << error;
  EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace rp
