#pragma once
// Reading a picture file into what a sprite needs: where it sits (its canvas, the trimmed
// content rectangle, the pivot) and, when asked or unavoidable, its pixels. With the
// build's compiled pictures (PictureStore) the placement comes from the index and the
// pixels from a small trimmed PNG, decoded only when wanted; without them the source is
// decoded (SDL_image: nanosvg for SVG) and trimmed on the spot, which gives the same
// pixels. Everything here is free of shared state, so the picture preload calls it from
// its worker thread.
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

class PictureStore;

// Where a picture's pixels come from, so that they can be decoded again after a sprite
// has let them go.
struct PictureSource {
  std::string sourceFile;    // the SVG or PNG among the resources (full path)
  std::string compiledFile;  // the build's compiled copy (full path), or empty
  std::string halfFile;      // the build's copy at half the size (full path), or empty
  RectI content;             // the part of the source's canvas the sprite keeps
};

struct LoadedPicture {
  Vec2i canvas;                // the source's own size in pixels
  RectI content;               // the part of the canvas kept (pixels, rows from the top)
  Vec2 pivot{0.5f, 0.5f};      // fractions of the canvas from its bottom-left
  bool opaque = false;         // every kept pixel is fully opaque
  std::string cells;           // what its squares show, from the build (see DrawnCells); may be empty
  PictureSource source;
  std::optional<Image> pixels;  // the content's RGBA, when decoded here
};

class PictureLoader {
 public:
  struct Options {
    const PictureStore* store = nullptr;  // the compiled pictures; null: decode the sources
    bool trim = true;                     // keep only the content (false: the whole canvas)
    bool decode = false;                  // decode the pixels even when the index gives the placement
  };

  // Loads the picture file `file` (a full path ending in .svg or .png); `shown` names it in
  // errors ("resources/Sprites/x.svg: not a readable SVG picture: ..."). An SVG may name
  // its pivot on its root element: <svg data-pivot="0.5 0.1" ...>.
  static std::optional<LoadedPicture> Load(const std::string& file, const std::string& shown, const Options& options,
                                           std::string& error);
  // Decodes a picture's kept pixels again: from the compiled copy, or from the source when
  // there is none or it cannot be read.
  static std::optional<Image> Decode(const PictureSource& source, std::string& error);
  // The kept pixels at half their size (as image_scale's Halved makes them) from the
  // build's half-size copy; nothing when there is none or it cannot be read.
  static std::optional<Image> DecodeHalf(const PictureSource& source);
};

}  // namespace rp
