#pragma once
// One backend's textures of sprites, made on first use and kept in step with the sprite's
// pixels: a changed sprite uploads only the rectangle it marked dirty. Once a picture from
// the resources is uploaded its pixels are released (the sprite keeps its alpha). Sweep,
// once a frame, frees the textures of sprites that no longer exist, and those of pictures
// from the resources that nothing has drawn or kept for kIdleFrames frames (a level left
// behind, a closed screen, a story told), the sprite letting go of its alpha too: they
// are decoded again should they come back. A picture from the resources drawn at half its
// size or less (the art is made for a 1080x1920 screen, so most of it on a 540x960 one)
// goes to the device at half its size, which is all of its detail the output shows (from
// the build's half-size copy when there is one, so the whole picture is never decoded); the
// callers say at what scale they draw it. The cache must not outlive its backend.
#include <memory>
#include <optional>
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

  // The texture showing the sprite's current pixels; 0 when it cannot be made. `drawnScale`
  // is how many output pixels one of the picture's pixels covers where it is drawn (0: not
  // known, taken as the output's scale against the screen the art is made for). The
  // first upload settles the texture's size until the picture is let go or the output
  // changes size.
  TextureId TextureFor(const Sprite& sprite, float drawnScale = 0);
  // Frames a picture from the resources keeps its texture without being drawn or kept.
  static constexpr long kIdleFrames = 180;
  // The screen the art is made for: there a picture drawn at its own size covers as many
  // output pixels as it has.
  static constexpr Vec2i kAuthoredScreen{1080, 1920};
  // How many times a picture drawn at `drawnScale` (as for TextureFor) is halved on its way
  // to the device (0 or 1).
  int HalvingsFor(const Sprite& sprite, float drawnScale) const;
  // True when a picture from the resources drawn at the output's scale is halved.
  bool HalvesAtOutputScale() const;
  // Puts a picture on the device from its pixels at half their size, decoded elsewhere (the
  // preload's worker), when it has no texture yet and the output's scale halves it; false
  // when they are not wanted after all.
  bool TakeHalved(const Sprite& sprite, Image half);

  // Pictures from the resources give up their pixels once uploaded, and their textures when
  // idle (false: they keep both, as the game did before).
  bool releaseUploaded = true;
  // Keeps the sprite's texture as a draw would (something on screen that is hidden or
  // see-through this frame, a picture loaded ahead); one that has none yet is put on the
  // device while this frame's keep budget lasts, so that it is there when it shows.
  void Keep(const Sprite& sprite, float drawnScale = 0);
  // Milliseconds this frame may spend putting kept pictures on the device.
  void SetKeepBudget(double ms) { keepBudgetMs_ = ms; }
  // Frees at once the textures of pictures from the resources not drawn or kept in the
  // last `frames` frames (before a new set of pictures comes in).
  void ReleaseIdle(long frames);
  // True when the sprite's current pixels are on the device.
  bool Holds(const Sprite& sprite) const;
  // Once a frame, drawn or not (`frame` counts the engine's frames): frees the textures of
  // sprites that are gone, and of idle pictures.
  void Sweep(long frame);
  // Sprites with a texture here.
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    TextureId texture = 0;
    uint64_t version = 0;
    Vec2i size;         // the content's size
    int halvings = 0;   // the texture holds the content halved this many times
    long lastUsed = 0;  // the frame that last drew or kept it
  };
  Entry& EntryFor(const Sprite& sprite);
  // `half`: the content already halved, when the caller has it.
  void Upload(const Sprite& sprite, Entry& entry, float drawnScale, std::optional<Image> half = std::nullopt);

  RenderBackend& backend_;
  std::unordered_map<const Sprite*, Entry> entries_;
  long frame_ = 0;
  double keepBudgetMs_ = 0;
  double msPerMegapixel_ = 25;  // what decoding and uploading a picture has cost, lately
  Vec2i output_;  // the output size the textures were made for
};

}  // namespace rp
