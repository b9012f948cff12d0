/*
 * Checks the store that maps a hash of a picture's source text to the picture compiled from it.
 * One test pins the hash and its text form, which the index uses as keys. Others send entries
 * through IndexText and ParseIndex, or feed ParseIndex broken text that it must refuse with a
 * reason. The last writes an index to a temporary folder and looks pictures up as a loader would,
 * where an absent or unreadable index leaves the store empty.
 */
#include "engine/render/picture_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content_hash.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// An entry the index accepts: the content ends at x 215 + 470 = 685 and y 380 + 58 = 438, inside
// the 900x1400 canvas. The opacity, cells and half-size copy keep their defaults, so the round
// trip also covers an entry without them.
CompiledPicture Layer() {
  CompiledPicture p;
  p.file = "00000000000000aa.png";
  p.source = "Sprites/Character/girl_01/brows.svg";
  p.canvas = {900, 1400};
  p.content = {215, 380, 470, 58};
  return p;
}

TEST(PictureStore, ContentHashIsFnv1a) {
  EXPECT_EQ(ContentHash(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(ContentHash("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(ContentHashText(0xaf63dc4c8601ec8cull), "af63dc4c8601ec8c");
  // Padded with zeros to 16 digits, the form of the keys in the index.
  EXPECT_EQ(ContentHashText(0xaa), "00000000000000aa");
}

TEST(PictureStore, AnIndexReadsBackAsWritten) {
  // The second key has all 64 bits set, so a key cut short or read as signed would not come back
  // the same.
  std::map<uint64_t, CompiledPicture> written = {{0xaa, Layer()}, {0xffffffffffffffffull, Layer()}};
  written[0xffffffffffffffffull].opaque = true;
  written[0xffffffffffffffffull].cells = "2221";
  written[0xffffffffffffffffull].halfFile = "ffffffffffffffff.half.png";
  std::map<uint64_t, CompiledPicture> read;
  std::string error;
  ASSERT_TRUE(PictureStore::ParseIndex(PictureStore::IndexText(written), read, error)) << error;
  // The size is checked before the lookups below, because operator[] would add an empty entry for
  // a missing key.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0xaa].file, "00000000000000aa.png");
  EXPECT_EQ(read[0xaa].source, "Sprites/Character/girl_01/brows.svg");
  EXPECT_EQ(read[0xaa].canvas, (Vec2i{900, 1400}));
  EXPECT_EQ(read[0xaa].content, (RectI{215, 380, 470, 58}));
  EXPECT_FALSE(read[0xaa].opaque);
  EXPECT_TRUE(read[0xffffffffffffffffull].opaque);
  EXPECT_EQ(read[0xffffffffffffffffull].cells, "2221");
  EXPECT_EQ(read[0xffffffffffffffffull].halfFile, "ffffffffffffffff.half.png");
  EXPECT_EQ(read[0xaa].cells, "") << "a small picture has no cells";
  EXPECT_EQ(read[0xaa].halfFile, "") << "nor a half-size copy";
}

TEST(PictureStore, AMalformedIndexIsRefused) {
  const std::string entry = R"("file": "a.png", "canvas": [10, 10], "content": [0, 0, 10, 10])";
  struct Case {
    const char* what;
    std::string text;
  };
  // From the third case on, the version is the accepted one and a single thing is wrong in each,
  // so a refusal can be put down to it. In the content case, x 5 plus width 10 ends at 15 on a
  // canvas 10 wide.
  const Case cases[] = {
      {"not JSON", "{"},
      {"another version", R"({"version": 0, "pictures": {}})"},
      {"a key that is no hash", R"({"version": 3, "pictures": {"xyz": {)" + entry + "}}}"},
      {"content outside the canvas", R"({"version": 3, "pictures": {"00000000000000aa": {"file": "a.png", "canvas": [10, 10], "content": [5, 0, 10, 10]}}})"},
      {"a file outside the folder", R"({"version": 3, "pictures": {"00000000000000aa": {"file": "../a.png", "canvas": [10, 10], "content": [0, 0, 10, 10]}}})"},
      {"a half-size copy outside the folder", R"({"version": 3, "pictures": {"00000000000000aa": {"file": "a.png", "half": "../b.png", "canvas": [10, 10], "content": [0, 0, 10, 10]}}})"},
      {"a size that is no number", R"({"version": 3, "pictures": {"00000000000000aa": {"file": "a.png", "canvas": ["10", 10], "content": [0, 0, 10, 10]}}})"},
  };
  for (const Case& c : cases) {
    std::map<uint64_t, CompiledPicture> read;
    std::string error;
    EXPECT_FALSE(PictureStore::ParseIndex(c.text, read, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(PictureStore, FindsByContentAndAMissingOrBrokenIndexMeansNone) {
  const fs::path dir = fs::temp_directory_path() / ("rp_store_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const uint64_t hash = ContentHash("<svg/>");
  // The temporary stream closes at the end of the statement, so the index is wholly on disk before
  // the store reads it.
  std::ofstream(dir / PictureStore::kIndexFile) << PictureStore::IndexText({{hash, Layer()}});
  PictureStore store(dir.string() + "/");
  // The trailing slash given to the constructor is dropped.
  EXPECT_EQ(store.folder(), dir.string());
  ASSERT_TRUE(store.Find(hash));
  EXPECT_EQ(store.PathOf(*store.Find(hash)), (dir / "00000000000000aa.png").string());
  EXPECT_FALSE(store.Find(hash + 1));

  EXPECT_EQ(PictureStore("").size(), 0u);
  EXPECT_EQ(PictureStore((dir / "nowhere").string()).size(), 0u);
  std::ofstream(dir / PictureStore::kIndexFile) << "garbage";
  test::LogCapture log;
  EXPECT_EQ(PictureStore(dir.string()).size(), 0u);
  EXPECT_EQ(log.Count("pictures are drawn from their sources"), 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rp
