/*
 * Moves pictures between files, encoded bytes and tightly packed RGBA memory by way of SDL
 * surfaces. Loading reads the whole file into a string, decodes it, converts the surface to RGBA32
 * and copies its rows out. Saving wraps the pixels in a surface, encodes to a temporary file and
 * renames that over the target.
 */
#include "engine/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/atomic_file.h"

namespace rp {

std::optional<Image> DecodeImage(std::string_view bytes, const char* type, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 hands rw over to SDL_image, which closes it whether or not decoding succeeds.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  if (!loaded) {
    error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may exceed width * 4, while Image has no padding
  // between rows.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + size_t(y) * size_t(rgba->w) * 4, static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                size_t(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<std::string> ReadFileBytes(const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  Sint64 size = SDL_RWsize(rw);
  std::string bytes(size > 0 ? size_t(size) : 0, '\0');
  size_t got = bytes.empty() ? 0 : SDL_RWread(rw, bytes.data(), 1, bytes.size());
  SDL_RWclose(rw);
  // A short read fails the whole call, so a truncated file is not passed on; an empty file gives
  // an empty string.
  if (got != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<Image> LoadPngFile(const std::string& file, std::string& error) {
  auto bytes = ReadFileBytes(file);
  if (!bytes) {
    error = file + ": cannot read the file";
    return std::nullopt;
  }
  std::string why;
  auto image = DecodeImage(*bytes, "PNG", why);
  if (!image) error = file + ": not a readable PNG: " + why;
  return image;
}

// Returns an empty string on success, otherwise a message that starts with the path.
std::string SavePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    return path + ": nothing to save (empty or malformed image)";
  // IMG_SavePNG only reads the pixels; SDL's surface type wants them writable.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return path + ": " + SDL_GetError();
  // Written next to the target and renamed over it, so a crash never leaves half a picture.
  const std::string temp = path + ".tmp";
  int rc = IMG_SavePNG(surface, temp.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    std::string why = IMG_GetError();
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return path + ": cannot write PNG: " + why;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken before the removal, which reuses ec and would overwrite the reason.
    std::string why = ec.message();
    std::filesystem::remove(temp, ec);
    return path + ": cannot write PNG: " + why;
  }
  // Reached only after the rename succeeded, so a failed save sends no notice.
  NotifyFileWritten(path);
  return {};
}

}  // namespace rp
