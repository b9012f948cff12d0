#pragma once
// Decoding PNG and SVG pictures into RGBA images (SDL_image), and reading picture files.
// SavePng, the other direction, is declared with the backend in render_backend.h.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/render_backend.h"

namespace rp {

// Decodes an encoded picture; `type` is "PNG" or "SVG" (an SVG renders at its own size).
// On failure returns nullopt and sets `error` to the decoder's reason.
std::optional<Image> DecodeImage(std::string_view bytes, const char* type, std::string& error);
// Reads a whole file (any platform file SDL can open); nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& file);
// Reads and decodes a PNG file, e.g. a saved photo; the error names the file.
std::optional<Image> LoadPngFile(const std::string& file, std::string& error);

}  // namespace rp
