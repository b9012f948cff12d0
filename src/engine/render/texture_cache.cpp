#include "engine/render/texture_cache.h"

#include <algorithm>
#include <chrono>

#include "engine/render/image_scale.h"
#include "engine/render/sprite.h"

namespace rp {

TextureCache::~TextureCache() {
  for (auto& [_, entry] : entries_) backend_.DestroyTexture(entry.texture);
}

TextureId TextureCache::TextureFor(const Sprite& sprite, float drawnScale) {
  Entry& entry = EntryFor(sprite);
  Upload(sprite, entry, drawnScale);
  return entry.texture;
}

bool TextureCache::TakeHalved(const Sprite& sprite, Image half) {
  if (Holds(sprite) || HalvingsFor(sprite, 0) == 0) return false;
  Entry& entry = EntryFor(sprite);
  Upload(sprite, entry, 0, std::move(half));
  return entry.texture != 0;
}

TextureCache::Entry& TextureCache::EntryFor(const Sprite& sprite) {
  auto [it, added] = entries_.try_emplace(&sprite);
  Entry& entry = it->second;
  // A dead sprite's address may be reused by a new one: its entry is stale then.
  if (!added && entry.sprite.expired()) {
    backend_.DestroyTexture(entry.texture);
    entry = Entry{};
    added = true;
  }
  if (added) entry.sprite = sprite.weak_from_this();
  entry.lastUsed = frame_;
  return entry;
}

int TextureCache::HalvingsFor(const Sprite& sprite, float drawnScale) const {
  // Pixels made in code stay as made (they change, or are photos to be read back).
  if (!releaseUploaded || !sprite.source() || sprite.changing()) return 0;
  if (drawnScale <= 0) return HalvesAtOutputScale() ? 1 : 0;
  return drawnScale <= 0.5001f ? 1 : 0;
}

bool TextureCache::HalvesAtOutputScale() const {
  const Vec2i out = backend_.outputSize();
  return releaseUploaded &&
         std::max(float(out.x) / float(kAuthoredScreen.x), float(out.y) / float(kAuthoredScreen.y)) <= 0.5001f;
}

void TextureCache::Upload(const Sprite& sprite, Entry& entry, float drawnScale, std::optional<Image> half) {
  const RectI content = sprite.content();
  const Vec2i size{content.w, content.h};
  if (entry.texture && entry.size == size && entry.version == sprite.version()) return;
  if (entry.texture && entry.size == size && entry.halvings == 0) {
    // Only pixels made in code change, and those are always held.
    const Image& image = sprite.image();
    RectI r = sprite.ChangedSince(entry.version);
    if (!r.Empty() && image.width == size.x && image.height == size.y)
      backend_.UpdateTexture(entry.texture, r, image.rgba.data() + (size_t(r.y) * size_t(image.width) + size_t(r.x)) * 4,
                             image.width * 4);
    entry.version = sprite.version();
    return;
  }
  if (entry.texture) backend_.DestroyTexture(entry.texture);
  entry.texture = 0;
  const int halve = HalvingsFor(sprite, drawnScale);
  auto whole = [&size](const Image& image) {
    return size.x > 0 && size.y > 0 && image.width == size.x && image.height == size.y &&
           image.rgba.size() == size_t(size.x) * size_t(size.y) * 4;
  };
  if (halve > 0) {
    // A picture not decoded yet comes from the build's half-size copy, if it has one.
    if (!half && !sprite.hasPixels()) half = PictureLoader::DecodeHalf(*sprite.source());
    if (half && (half->width != (size.x + 1) / 2 || half->height != (size.y + 1) / 2)) half.reset();
    if (!half && whole(sprite.image())) half = Halved(sprite.image());
    if (half) entry.texture = backend_.CreateTexture(half->width, half->height, half->rgba.data());
  } else if (const Image& image = sprite.image(); whole(image)) {
    entry.texture = backend_.CreateTexture(size.x, size.y, image.rgba.data(), sprite.changing());
  }
  entry.size = size;
  entry.halvings = halve;
  entry.version = sprite.version();
  // The device has its own copy now; a picture from the resources keeps only its alpha.
  if (entry.texture && releaseUploaded) sprite.ReleasePixels();
}

bool TextureCache::Holds(const Sprite& sprite) const {
  auto it = entries_.find(&sprite);
  return it != entries_.end() && it->second.texture && !it->second.sprite.expired() &&
         it->second.version == sprite.version();
}

void TextureCache::Keep(const Sprite& sprite, float drawnScale) {
  if (auto it = entries_.find(&sprite); it != entries_.end() && it->second.texture && !it->second.sprite.expired()) {
    it->second.lastUsed = frame_;
    return;
  }
  // Only what fits this frame's budget, as far as the uploads so far tell (a large picture
  // still to decode waits to be drawn, or for the preload, rather than stall a frame).
  const double megapixels = double(sprite.content().w) * double(sprite.content().h) / 1e6;
  const double guess = megapixels * msPerMegapixel_ * (sprite.hasPixels() ? 0.25 : 1.0);
  if (keepBudgetMs_ <= 0 || guess > keepBudgetMs_) return;
  const auto start = std::chrono::steady_clock::now();
  const bool decoded = !sprite.hasPixels();
  TextureFor(sprite, drawnScale);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  keepBudgetMs_ -= ms;
  if (decoded && megapixels > 0.01) msPerMegapixel_ = 0.75 * msPerMegapixel_ + 0.25 * (ms / megapixels);
}

void TextureCache::Sweep(long frame) {
  frame_ = frame;
  ReleaseIdle(kIdleFrames);
  // A window made larger needs its halved pictures whole: they are made again when drawn.
  const Vec2i output = backend_.outputSize();
  if (output != output_ && output_ != Vec2i{})
    std::erase_if(entries_, [this](auto& kv) {
      if (kv.second.halvings == 0) return false;
      backend_.DestroyTexture(kv.second.texture);
      return true;
    });
  output_ = output;
}

void TextureCache::ReleaseIdle(long frames) {
  std::erase_if(entries_, [this, frames](auto& kv) {
    const Entry& entry = kv.second;
    std::shared_ptr<const Sprite> sprite = entry.sprite.lock();
    if (sprite) {
      // Pixels made in code cannot be decoded again; pictures in use stay.
      if (!releaseUploaded || !sprite->source() || sprite->changing() || frame_ - entry.lastUsed <= frames) return false;
      sprite->ReleaseDecoded();
    }
    backend_.DestroyTexture(entry.texture);
    return true;
  });
}

}  // namespace rp
