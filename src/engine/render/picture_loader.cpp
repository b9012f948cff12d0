/*
 * Turns a picture file into a LoadedPicture, and decodes its pixels again later from the
 * PictureSource recorded there. Load looks for a compiled copy by the hash of the source bytes and
 * otherwise decodes the source itself; Decode likewise tries the compiled file first, while
 * DecodeHalf reads only the half-size one. Later decodes are checked against the recorded content
 * rectangle, since the files may have changed in the meantime.
 */
#include "engine/render/picture_loader.h"

#include <cctype>
#include <cstdio>

#include "engine/content_hash.h"
#include "engine/render/image_io.h"
#include "engine/render/image_trim.h"
#include "engine/render/picture_store.h"

namespace rp {

namespace {

// Only s is lowered, so tail must be given in lower case.
bool EndsWithIgnoringCase(const std::string& s, const char* tail) {
  const size_t n = std::char_traits<char>::length(tail);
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
  // An attribute past the first '>' belongs to a later element and is ignored.
  if (at == std::string::npos || at > close) return false;
  float x = 0, y = 0;
  // 12 is the length of data-pivot=" including the quote. A value such as "0.5 1.2" is out of
  // range and sets bad; the return value alone does not tell that from an absent attribute.
  if (std::sscanf(text.c_str() + at + 12, "%f %f", &x, &y) != 2 || x < 0 || x > 1 || y < 0 || y > 1) {
    bad = true;
    return false;
  }
  pivot = {x, y};
  return true;
}

bool Fits(RectI r, Vec2i canvas) {
  return !r.Empty() && r.x >= 0 && r.y >= 0 && r.x + r.w <= canvas.x && r.y + r.h <= canvas.y;
}

// Gives no reason on failure, because its callers fall back to the source file. A compiled file
// holds just the content rectangle, so its size must equal the content's, not the canvas's.
std::optional<Image> DecodeCompiled(const PictureSource& source) {
  auto bytes = ReadFileBytes(source.compiledFile);
  if (!bytes) return std::nullopt;
  std::string why;
  auto image = DecodeImage(*bytes, "PNG", why);
  if (!image || image->width != source.content.w || image->height != source.content.h) return std::nullopt;
  return image;
}

}  // namespace

std::optional<LoadedPicture> PictureLoader::Load(const std::string& file, const std::string& shown,
                                                 const Options& options, std::string& error) {
  auto bytes = ReadFileBytes(file);
  if (!bytes) {
    error = shown + ": cannot read the file";
    return std::nullopt;
  }
  const bool svg = EndsWithIgnoringCase(file, ".svg");
  LoadedPicture out;
  out.source.sourceFile = file;
  bool badPivot = false;
  // The result can be ignored: without the attribute out.pivot keeps its default, and an
  // unreadable one shows in badPivot.
  if (svg) SvgPivot(*bytes, out.pivot, badPivot);
  if (badPivot) {
    error = shown + ": data-pivot: expected two fractions from 0 to 1, such as \"0.5 0.1\"";
    return std::nullopt;
  }

  // Compiled copies are already cut to their content, so they serve only callers that want
  // trimming. Hashing the bytes means an edited source does not match the entry made from its
  // earlier content.
  if (options.store && options.trim) {
    if (auto compiled = options.store->Find(ContentHash(*bytes))) {
      out.canvas = compiled->canvas;
      out.content = compiled->content;
      out.opaque = compiled->opaque;
      out.cells = compiled->cells;
      out.source.compiledFile = options.store->PathOf(*compiled);
      out.source.halfFile = options.store->HalfPathOf(*compiled);
      out.source.content = compiled->content;
      // Only a compiled entry can skip decoding; without one the bounds and opacity must be worked
      // out from the pixels, so the source is decoded whatever options.decode says.
      if (!options.decode) return out;
      out.pixels = DecodeCompiled(out.source);
      if (out.pixels) return out;
      out.source.compiledFile.clear();  // unreadable: the source serves instead
      // With both paths empty, later Decode calls go straight to the source and DecodeHalf returns
      // nullopt.
      out.source.halfFile.clear();
    }
  }

  std::string why;
  auto image = DecodeImage(*bytes, svg ? "SVG" : "PNG", why);
  if (!image || image->width <= 0 || image->height <= 0) {
    error = shown + ": not a readable " + (svg ? "SVG" : "PNG") + " picture" + (why.empty() ? "" : ": " + why);
    return std::nullopt;
  }
  out.canvas = {image->width, image->height};
  // In a 100x80 picture with visible pixels at x 10 to 19 and y 5 to 14, content becomes {9, 4,
  // 12, 12} while canvas stays 100x80.
  out.content = options.trim ? TrimmedBounds(*image) : RectI{0, 0, image->width, image->height};
  out.source.content = out.content;
  // An untrimmed picture is moved instead of copied, so image must not be used after this line.
  out.pixels = out.content == RectI{0, 0, image->width, image->height} ? std::move(*image) : Crop(*image, out.content);
  out.opaque = FullyOpaque(*out.pixels);
  return out;
}

std::optional<Image> PictureLoader::DecodeHalf(const PictureSource& source) {
  if (source.halfFile.empty()) return std::nullopt;
  auto bytes = ReadFileBytes(source.halfFile);
  if (!bytes) return std::nullopt;
  std::string why;
  auto image = DecodeImage(*bytes, "PNG", why);
  // Rounded up as in Halved: content of 5x4 needs a 3x2 file. Any mismatch gives nullopt, with no
  // fallback to the source here.
  if (!image || image->width != (source.content.w + 1) / 2 || image->height != (source.content.h + 1) / 2)
    return std::nullopt;
  return image;
}

std::optional<Image> PictureLoader::Decode(const PictureSource& source, std::string& error) {
  if (!source.compiledFile.empty())
    if (auto image = DecodeCompiled(source)) return image;
  auto bytes = ReadFileBytes(source.sourceFile);
  if (!bytes) {
    error = source.sourceFile + ": cannot read the file";
    return std::nullopt;
  }
  std::string why;
  const bool svg = EndsWithIgnoringCase(source.sourceFile, ".svg");
  auto image = DecodeImage(*bytes, svg ? "SVG" : "PNG", why);
  // Crop copies without checking, so the recorded rectangle must be shown to fit the freshly
  // decoded picture first. When decoding worked but the size does not fit, why is empty and the
  // message ends without a reason.
  if (!image || !Fits(source.content, {image->width, image->height})) {
    error = source.sourceFile + ": not a readable picture of the size it had" + (why.empty() ? "" : ": " + why);
    return std::nullopt;
  }
  if (source.content == RectI{0, 0, image->width, image->height}) return image;
  return Crop(*image, source.content);
}

}  // namespace rp
