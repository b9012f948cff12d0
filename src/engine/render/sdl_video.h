#pragma once
// Shared ownership of SDL's video subsystem. Every backend holds one lease; video starts
// with the first lease and shuts down with the last, so tests can build and drop engines
// one after another. A headless lease asks for the offscreen driver (GL through EGL, no
// display needed) when it is the one that starts video.
namespace rp {

class SdlVideo {
 public:
  // Starts video if needed; check ok() before using SDL's video calls.
  explicit SdlVideo(bool headless);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();

  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace rp
