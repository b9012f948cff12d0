/*
 * Saves a picture as a PNG under the pictures folder, in a subfolder named after the album. Each
 * check or step that fails leaves a text in one error string, and an empty string at the end means
 * success. A failure is logged and reaches the caller as false with an empty path.
 */
#include "platform/gallery/desktop_gallery.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"

namespace rp {

namespace {

// A name from the game is a plain file or folder name, never a path of its own.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

std::string DesktopGallery::UserPicturesFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return (std::filesystem::path(home) / "Pictures").string();
  return "";
}

void DesktopGallery::SaveImageToGallery(const Image& image, const std::string& album, const std::string& fileName,
                                        std::function<void(bool, const std::string&)> done) {
  std::string path, error;
  if (picturesFolder_.empty()) {
    error = "no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)";
  } else if (!PlainName(album) || !PlainName(fileName)) {
    error = "\"" + album + "/" + fileName + "\" is not a plain album and file name";
  } else {
    const std::filesystem::path folder = std::filesystem::path(picturesFolder_) / album;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    path = (folder / fileName).string();
    // A folder that already exists sets no error; when the folder cannot be made, SavePng is not
    // tried.
    error = ec ? folder.string() + ": " + ec.message() : SavePng(image, path);
  }
  const bool success = error.empty();
  if (!success) {
    Log().warn("gallery: the picture was not saved: {}", error);
    path.clear();
  }
  // A gallery answers later, on the main thread.
  if (!done) return;
  // Holds copies, because the locals are gone by the end of the frame. With no current engine, it
  // runs before this call returns.
  auto answer = [done, success, path] { done(success, path); };
  if (Engine* engine = Engine::Current()) engine->AtEndOfFrame(answer);
  else answer();
}

}  // namespace rp
