#include "engine/render/sprite.h"

#include <cctype>
#include <cstdio>

#include "engine/render/image_io.h"
#include "engine/resources.h"

namespace rp {

namespace {

RectI Union(RectI a, RectI b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool EndsWith(const std::string& s, const char* tail) {
  size_t n = std::char_traits<char>::length(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}

// Reads data-pivot="x y" from the root <svg> element; false when absent.
// Sets `bad` when the attribute is there but unreadable.
bool SvgPivot(const std::string& text, Vec2& pivot, bool& bad) {
  size_t open = text.find("<svg");
  if (open == std::string::npos) return false;
  size_t close = text.find('>', open);
  size_t at = text.find("data-pivot=\"", open);
  if (at == std::string::npos || at > close) return false;
  float x = 0, y = 0;
  if (std::sscanf(text.c_str() + at + 12, "%f %f", &x, &y) != 2 || x < 0 || x > 1 || y < 0 || y > 1) {
    bad = true;
    return false;
  }
  pivot = {x, y};
  return true;
}

}  // namespace

Sprite::Sprite(Image image, std::string name, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), image_(std::move(image)), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::FromImage(Image image, std::string name, Vec2 pivot, float pixelsPerUnit) {
  return std::shared_ptr<Sprite>(new Sprite(std::move(image), std::move(name), pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::LoadResource(Resources& res, const std::string& path, std::string& error) {
  const std::string shown = res.DisplayName(path, {"", ".svg", ".png"});
  auto file = res.Resolve(path, {"", ".svg", ".png"});
  if (!file) {
    error = shown + ": no such file";
    return nullptr;
  }
  auto bytes = ReadFileBytes(*file);
  if (!bytes) {
    error = shown + ": cannot read the file";
    return nullptr;
  }
  const bool svg = EndsWith(*file, ".svg");
  std::string why;
  auto image = DecodeImage(*bytes, svg ? "SVG" : "PNG", why);
  if (!image || image->width <= 0 || image->height <= 0) {
    error = shown + ": not a readable " + (svg ? "SVG" : "PNG") + " picture" + (why.empty() ? "" : ": " + why);
    return nullptr;
  }
  Vec2 pivot{0.5f, 0.5f};
  bool badPivot = false;
  if (svg) SvgPivot(*bytes, pivot, badPivot);
  if (badPivot) {
    error = shown + ": data-pivot: expected two fractions from 0 to 1, such as \"0.5 0.1\"";
    return nullptr;
  }
  return FromImage(std::move(*image), path, pivot);
}

Rect Sprite::localBounds() const {
  Vec2 size = worldSize();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

uint8_t Sprite::AlphaAt(Vec2 local) const {
  Rect b = localBounds();
  if (b.w <= 0 || b.h <= 0) return 0;
  float u = (local.x - b.x) / b.w, v = (local.y - b.y) / b.h;
  if (u < 0 || u >= 1 || v < 0 || v >= 1) return 0;
  int px = std::min(int(u * float(image_.width)), image_.width - 1);
  int py = std::min(int((1 - v) * float(image_.height)), image_.height - 1);  // rows run from the top
  return image_.rgba[(size_t(py) * size_t(image_.width) + size_t(px)) * 4 + 3];
}

void Sprite::MarkDirty(RectI region) {
  int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  int x1 = std::min(region.x + region.w, image_.width), y1 = std::min(region.y + region.h, image_.height);
  if (x1 <= x0 || y1 <= y0) return;
  changing_ = true;
  ++version_;
  if (changes_.size() == kMaxChanges) {
    changes_[1] = {changes_[1].version, Union(changes_[0].region, changes_[1].region)};
    changes_.erase(changes_.begin());
  }
  changes_.push_back({version_, {x0, y0, x1 - x0, y1 - y0}});
}

void Sprite::SetImage(Image image) {
  image_ = std::move(image);
  changing_ = true;
  ++version_;
  changes_.clear();
  changes_.push_back({version_, {0, 0, image_.width, image_.height}});
}

RectI Sprite::ChangedSince(uint64_t since) const {
  RectI out;
  for (const Change& c : changes_)
    if (c.version > since) out = Union(out, c.region);
  return out;
}

}  // namespace rp
