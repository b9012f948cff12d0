#pragma once
// One backend's textures of sprites, made on first use and kept in step with the sprite's
// pixels: a changed sprite uploads only the rectangle it marked dirty. Once a picture from
// the resources is uploaded its pixels are released (the sprite keeps its alpha). Textures of sprites
// that no longer exist are freed by Sweep. The cache must not outlive its backend.
#include <memory>
#include <unordered_map>

#include "engine/render/render_backend.h"

namespace rp {

class Sprite;

class TextureCache {
 public:
  explicit TextureCache(RenderBackend& backend) : backend_(backend) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The texture showing the sprite's current pixels; 0 when it cannot be made.
  TextureId TextureFor(const Sprite& sprite);
  // Pictures from the resources give up their pixels once uploaded (false: they keep them).
  bool releaseUploaded = true;
  // True when the sprite's current pixels are on the device.
  bool Holds(const Sprite& sprite) const;
  // Frees the textures of sprites that are gone.
  void Sweep();
  // Sprites with a texture here.
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    TextureId texture = 0;
    uint64_t version = 0;
    Vec2i size;
  };
  void Upload(const Sprite& sprite, Entry& entry);

  RenderBackend& backend_;
  std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace rp
