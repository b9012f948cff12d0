// rp-compile-pictures RESOURCES OUT
// Rasterises every SVG and PNG picture under RESOURCES once, at build time, trimmed to its
// content, into OUT: one PNG per distinct source (named by the source's content hash), a
// copy at half the size for each large one (made as the game would halve it), and the index the game reads them by (engine/render/picture_store.h). The SVG files stay the
// source of the art; this is a cache of their pixels that the build keeps fresh. Pictures
// are drawn by the same decoder the game falls back on (SDL_image), so a compiled picture
// and one decoded at run time are the same pixels. A source unchanged since the last run
// keeps its file; files the index no longer names are removed. Exits 1 when a source
// cannot be read, so broken art stops the build.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/content_hash.h"
#include "engine/render/image_io.h"
#include "engine/render/image_scale.h"
#include "engine/render/image_trim.h"
#include "engine/render/picture_store.h"
#include "engine/render/sprite.h"

namespace fs = std::filesystem;

namespace {

struct Source {
  std::string relative;  // under RESOURCES, with '/'
  fs::path file;
};

bool IsPicture(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg" || ext == ".png";
}

std::map<uint64_t, rp::CompiledPicture> ReadOldIndex(const fs::path& out) {
  std::map<uint64_t, rp::CompiledPicture> old;
  std::ifstream in(out / rp::PictureStore::kIndexFile, std::ios::binary);
  if (!in) return old;
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  if (!rp::PictureStore::ParseIndex(text.str(), old, error)) old.clear();  // rebuilt from scratch
  return old;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rp-compile-pictures RESOURCES OUT\n");
    return 2;
  }
  const fs::path resources = argv[1], out = argv[2];
  std::vector<Source> sources;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && IsPicture(it->path()))
      sources.push_back({fs::relative(it->path(), resources).generic_string(), it->path()});
  if (ec) {
    std::fprintf(stderr, "rp-compile-pictures: %s: %s\n", resources.string().c_str(), ec.message().c_str());
    return 1;
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.relative < b.relative; });
  fs::create_directories(out, ec);

  const std::map<uint64_t, rp::CompiledPicture> old = ReadOldIndex(out);
  std::map<uint64_t, rp::CompiledPicture> index;
  std::set<uint64_t> claimed;  // contents a worker has taken on (two files may share one)
  std::mutex mutex;
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0}, made{0};
  auto work = [&] {
    for (size_t i = next++; i < sources.size(); i = next++) {
      const Source& s = sources[i];
      auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "rp-compile-pictures: %s: %s\n", s.relative.c_str(), why.c_str());
        ++failures;
      };
      auto bytes = rp::ReadFileBytes(s.file.string());
      if (!bytes) {
        fail("cannot read the file");
        continue;
      }
      const uint64_t hash = rp::ContentHash(*bytes);
      {
        std::lock_guard lock(mutex);
        if (!claimed.insert(hash).second) continue;  // the same picture under another name
        if (auto kept = old.find(hash); kept != old.end() && fs::exists(out / kept->second.file) &&
                                        (kept->second.halfFile.empty() || fs::exists(out / kept->second.halfFile))) {
          index[hash] = kept->second;
          index[hash].source = s.relative;
          continue;
        }
      }
      std::string why;
      const bool svg = s.file.extension() == ".svg" || s.file.extension() == ".SVG";
      auto image = rp::DecodeImage(*bytes, svg ? "SVG" : "PNG", why);
      if (!image || image->width <= 0 || image->height <= 0) {
        fail("not a readable picture" + (why.empty() ? std::string() : ": " + why));
        continue;
      }
      rp::CompiledPicture p;
      p.file = rp::ContentHashText(hash) + ".png";
      p.source = s.relative;
      p.canvas = {image->width, image->height};
      p.content = rp::TrimmedBounds(*image);
      const rp::Image content = rp::Crop(*image, p.content);
      p.opaque = rp::FullyOpaque(content);
      std::string error = rp::SavePng(content, (out / p.file).string());
      if (error.empty() && rp::Sprite::DrawsInRegions(p.content.w, p.content.h)) {
        p.cells = rp::DrawnCells(rp::AlphaView::Of(content), rp::Sprite::kRegionCell);
        p.halfFile = rp::ContentHashText(hash) + ".half.png";
        error = rp::SavePng(rp::Halved(content), (out / p.halfFile).string());
      }
      if (!error.empty()) {
        fail(error);
        continue;
      }
      ++made;
      std::lock_guard lock(mutex);
      index[hash] = std::move(p);
    }
  };
  std::vector<std::thread> workers;
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  for (unsigned i = 0; i < n; ++i) workers.emplace_back(work);
  for (auto& w : workers) w.join();
  if (failures > 0) return 1;

  std::string error;
  if (!rp::WriteFileAtomically((out / rp::PictureStore::kIndexFile).string(), rp::PictureStore::IndexText(index), error)) {
    std::fprintf(stderr, "rp-compile-pictures: %s\n", error.c_str());
    return 1;
  }
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(out, ec)) {
    const std::string name = entry.path().filename().string();
    const bool named = std::any_of(index.begin(), index.end(),
                                   [&](const auto& kv) { return kv.second.file == name || kv.second.halfFile == name; });
    if (!named && name != rp::PictureStore::kIndexFile && entry.path().extension() == ".png") {
      fs::remove(entry.path(), ec);
      ++removed;
    }
  }
  std::printf("rp-compile-pictures: %zu pictures (%d rasterised, %d removed) in %s\n", index.size(), made.load(), removed,
              out.string().c_str());
  return 0;
}
