#include "engine/render/sdl_video.h"

#include <SDL.h>

#include "engine/log.h"

namespace rp {

SdlVideo::SdlVideo(bool headless) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Headless runs must never try a display server, whatever the environment says.
    if (headless)
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // SDL counts subsystem users itself: video starts with the first and stops with the last.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log().error("render: cannot start SDL video: {}", SDL_GetError());
    return;
  }
  ok_ = true;
}

SdlVideo::~SdlVideo() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace rp
