#pragma once
// The music stand-in used until the audio manager is attached: there is nothing to play,
// so the request is only noted in the debug log.
#include "core/flow/i_music.h"

namespace rp {

class DefaultMusic : public IMusic {
 public:
  void PlayMusicMain() override;
};

}  // namespace rp
