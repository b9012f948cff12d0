#pragma once
// The build's compiled pictures: every picture of the resources rasterised once at build
// time (tools/pictures) and trimmed to its content, as PNG files in one folder with an
// index ("index.json") that maps the content hash of each source file to its compiled
// file, its canvas (the size the source was drawn at) and the rectangle of the canvas the
// compiled file holds. A large picture also has a copy at half its size, for outputs that
// draw it at half its size or less (most of the art on a phone-sized window). Looking up by content means a source edited after the build, or a
// different copy of the content (--resources), simply finds nothing and is drawn from the
// source instead. The index is read once, on first use, from any thread.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/math.h"

namespace rp {

// One compiled picture.
struct CompiledPicture {
  std::string file;      // file name inside the folder
  std::string source;    // the source it was made from, root-relative (for people reading the index)
  Vec2i canvas;          // the source's own size in pixels
  RectI content;         // the part of the canvas the file holds (pixels, rows from the top)
  bool opaque = false;   // every pixel of the file is fully opaque
  std::string cells;     // DrawnCells of the file's squares of Sprite::kRegionCell pixels (large pictures)
  std::string halfFile;  // the same pixels at half the size (image_scale's Halved), for large pictures; may be empty
};

class PictureStore {
 public:
  static constexpr const char* kIndexFile = "index.json";

  // A store over `folder`; empty: no compiled pictures (everything comes from the sources).
  explicit PictureStore(std::string folder);

  const std::string& folder() const { return folder_; }
  // The compiled picture of a source whose bytes hash to `hash`, if the build made one.
  std::optional<CompiledPicture> Find(uint64_t hash) const;
  // The full path of a compiled file.
  std::string PathOf(const CompiledPicture& picture) const { return folder_ + "/" + picture.file; }
  // The full path of its half-size copy; empty when it has none.
  std::string HalfPathOf(const CompiledPicture& picture) const {
    return picture.halfFile.empty() ? std::string() : folder_ + "/" + picture.halfFile;
  }
  // Pictures in the index (reads it if not done yet).
  size_t size() const;

  // Reads an index text; false (with `error`) when it is not one.
  static bool ParseIndex(const std::string& text, std::map<uint64_t, CompiledPicture>& out, std::string& error);
  // Writes an index text.
  static std::string IndexText(const std::map<uint64_t, CompiledPicture>& pictures);

 private:
  void Read() const;

  std::string folder_;
  mutable std::once_flag read_;
  mutable std::map<uint64_t, CompiledPicture> pictures_;
};

}  // namespace rp
