#pragma once
// AudioMusic: the makeover flow's music outlet backed by the audio manager.
#include "core/flow/i_music.h"

namespace rp {

class AudioMusic : public IMusic {
 public:
  void PlayMusicMain() override;
};

}  // namespace rp
